/*
 * Makes tween animations loadable by name, and has to run before scene data that uses them is
 * read.
 */
#include "engine/tween/tween_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_value_codec.h"

namespace eng {

void RegisterTweenTypes() {
  // These strings are the spelling used in scene data, so renaming one breaks files that contain
  // it. A new enumerator needs its own entry here; the list is not derived from the enum.
  RegisterEnumNames<Ease>({{Ease::Linear, "Linear"},
                           {Ease::InQuad, "InQuad"},
                           {Ease::OutQuad, "OutQuad"},
                           {Ease::InOutQuad, "InOutQuad"},
                           {Ease::InCubic, "InCubic"},
                           {Ease::OutCubic, "OutCubic"},
                           {Ease::InOutCubic, "InOutCubic"},
                           {Ease::InSine, "InSine"},
                           {Ease::OutSine, "OutSine"},
                           {Ease::InOutSine, "InOutSine"},
                           {Ease::OutBack, "OutBack"}});
  // TweenAnimation's error message also prints a property through its registered name.
  RegisterEnumNames<TweenProperty>({{TweenProperty::Alpha, "Alpha"},
                                    {TweenProperty::Color, "Color"},
                                    {TweenProperty::Position, "Position"},
                                    {TweenProperty::LocalPosition, "LocalPosition"}});
  ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
}

}  // namespace eng
