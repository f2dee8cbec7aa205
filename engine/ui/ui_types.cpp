/*
 * Fills the tables that link names in scene data to the UI's enum values and component types. One
 * call does it all: first the names of six enum types, then a name for each of fourteen
 * components. The names are literals, so renaming a C++ identifier leaves the stored name as it
 * was, while changing a literal breaks the match with data that already holds the old one.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/on_screen_button.h"
#include "engine/ui/on_screen_stick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace eng {

// Has to run before scene data that uses these names is read.
void RegisterUITypes() {
  // Each pair spells the member out twice because the text is not derived from the identifier; a
  // value added to the enum needs its own pair here.
  RegisterEnumNames<TextAnchor>({{TextAnchor::UpperLeft, "UpperLeft"},
                                 {TextAnchor::UpperCenter, "UpperCenter"},
                                 {TextAnchor::UpperRight, "UpperRight"},
                                 {TextAnchor::MiddleLeft, "MiddleLeft"},
                                 {TextAnchor::MiddleCenter, "MiddleCenter"},
                                 {TextAnchor::MiddleRight, "MiddleRight"},
                                 {TextAnchor::LowerLeft, "LowerLeft"},
                                 {TextAnchor::LowerCenter, "LowerCenter"},
                                 {TextAnchor::LowerRight, "LowerRight"}});
  RegisterEnumNames<HorizontalWrapMode>({{HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}});
  RegisterEnumNames<SelectableTransition>({{SelectableTransition::None, "None"},
                                           {SelectableTransition::ColorTint, "ColorTint"},
                                           {SelectableTransition::SpriteSwap, "SpriteSwap"},
                                           {SelectableTransition::Animation, "Animation"}});
  using Grid = GridLayoutGroup;
  // UpperLeft and the other corner texts also belong to TextAnchor; the template argument keeps
  // the names of the two enums apart.
  RegisterEnumNames<Grid::Corner>({{Grid::Corner::UpperLeft, "UpperLeft"},
                                   {Grid::Corner::UpperRight, "UpperRight"},
                                   {Grid::Corner::LowerLeft, "LowerLeft"},
                                   {Grid::Corner::LowerRight, "LowerRight"}});
  RegisterEnumNames<Grid::Axis>({{Grid::Axis::Horizontal, "Horizontal"}, {Grid::Axis::Vertical, "Vertical"}});
  RegisterEnumNames<Grid::Constraint>({{Grid::Constraint::Flexible, "Flexible"},
                                       {Grid::Constraint::FixedColumnCount, "FixedColumnCount"},
                                       {Grid::Constraint::FixedRowCount, "FixedRowCount"}});
  // Type and text are given separately, so a line copied for a new component must have both
  // changed.
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<OnScreenButton>("OnScreenButton");
  ComponentRegistry::Register<OnScreenStick>("OnScreenStick");
  ComponentRegistry::Register<Text>("Text");
  // The concrete layout groups are listed, not LayoutGroup, the type UISystem uses to look them up
  // on an object.
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<Selectable>("Selectable");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
}

}  // namespace eng
