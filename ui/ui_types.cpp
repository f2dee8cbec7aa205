/*
 * Ties C++ types, methods and enum members to the text names by which data refers to them. The
 * work is one flat run of registrations: components first, with a type's callable methods right
 * after it, and enum name tables between and after them. The names are literals, independent of
 * the C++ identifiers, so renaming a class leaves its registered name alone, while editing a
 * literal cuts off data that still holds the old text.
 */
#include "ui/ui_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "ui/audio/audio_types.h"
#include "ui/fade/fade_effect_ui.h"
#include "ui/fade/fade_state.h"
#include "engine/core/method_registry.h"
#include "ui/drag_insert/drag_insert_element.h"
#include "ui/drag_insert/drag_insert_event.h"
#include "ui/drag_insert/drag_insert_group.h"
#include "ui/drag_insert/drag_insert_place_marker.h"
#include "ui/drag_insert/drag_tester.h"
#include "ui/grid/dragable_layout_group.h"
#include "ui/grid/group_tester.h"
#include "ui/grid/lerp_grid_layout_group.h"
#include "ui/manager/ui_canvas.h"
#include "ui/manager/ui_event.h"
#include "ui/manager/ui_module_starter.h"
#include "ui/red_point/red_point.h"
#include "ui/red_point/red_point_event.h"
#include "ui/widget/button_element.h"
#include "ui/widget/choice_tip_info.h"
#include "ui/widget/choice_ui.h"
#include "ui/widget/rect_float_ui.h"
#include "ui/widget/serialized_data.h"
#include "ui/widget/sprite_display.h"

namespace GameLib::UI {

void RegisterUITypes() {
  eng::ComponentRegistry::Register<UICanvas>("UICanvas");
  AudioNs::RegisterAudioTypes();
  // The leading :: is needed: inside GameLib::UI a plain UI would resolve to GameLib::UI, not to
  // the global UI namespace where this type lives.
  eng::ComponentRegistry::Register<::UI::FadeEffectUI>("FadeEffectUI");
  eng::ComponentRegistry::Register<UIModuleStarter>("UIModuleStarter");
  eng::ComponentRegistry::Register<ButtonElement>("ButtonElement");
  eng::ComponentRegistry::Register<SerializedData>("SerializedData");
  eng::ComponentRegistry::Register<SpriteDisplay>("SpriteDisplay");
  eng::ComponentRegistry::Register<RectFloatUI>("RectFloatUI");
  eng::ComponentRegistry::Register<ChoiceUI>("ChoiceUI");
  eng::ComponentRegistry::Register<RedPointNs::RedPoint>("RedPoint");
  eng::ComponentRegistry::Register<DragInsertGroup>("DragInsertGroup");
  eng::ComponentRegistry::Register<DragInsertElement>("DragInsertElement");
  eng::ComponentRegistry::Register<DragInsertPlaceMarker>("DragInsertPlaceMarker");
  eng::ComponentRegistry::Register<::DragTester>("DragTester");
  // Methods are registered apart from their component, each as a name with a member pointer, so a
  // method added to the class gets no name until it has a line here.
  eng::MethodRegistry::Register<::DragTester>("CreateElements", &::DragTester::CreateElements);
  eng::MethodRegistry::Register<::DragTester>("EnableEdit", &::DragTester::EnableEdit);
  // The table is written by hand, so a new enumerator needs its own pair here to have a name.
  eng::RegisterEnumNames<DragInsertEvent>({{DragInsertEvent::OnBeginDrag, "OnBeginDrag"},
                                           {DragInsertEvent::OnEndDrag, "OnEndDrag"},
                                           {DragInsertEvent::OnDrag, "OnDrag"},
                                           {DragInsertEvent::OnGroupAdd, "OnGroupAdd"},
                                           {DragInsertEvent::OnGroupRemove, "OnGroupRemove"}});
  eng::ComponentRegistry::Register<::DragableLayoutGroup>("DragableLayoutGroup");
  eng::ComponentRegistry::Register<::LerpGridLayoutGroup>("LerpGridLayoutGroup");
  eng::ComponentRegistry::Register<::GroupTester>("GroupTester");
  eng::MethodRegistry::Register<::GroupTester>("GetPos", &::GroupTester::GetPos);
  using RedPointNs::RedPointEvent;
  // These pairs name the events that RedPointModule raises and RedPoint listens to.
  eng::RegisterEnumNames<RedPointEvent>(
      {{RedPointEvent::OnKeyAdd, "OnKeyAdd"}, {RedPointEvent::OnKeyRemove, "OnKeyRemove"}});
  eng::RegisterEnumNames<ButtonStyle>({{ButtonStyle::Confirm, "Confirm"}, {ButtonStyle::Cancel, "Cancel"}});
  eng::RegisterEnumNames<UIEvent>({{UIEvent::OnUILoad, "OnUILoad"}, {UIEvent::OnUIRelease, "OnUIRelease"}});
  using ::UI::FadeState;
  // The text repeats the enumerator's spelling exactly, as in "FaddingOut"; data using the name
  // has to match it letter for letter.
  eng::RegisterEnumNames<FadeState>({{FadeState::None, "None"},
                                     {FadeState::Prepare, "Prepare"},
                                     {FadeState::FadingIn, "FadingIn"},
                                     {FadeState::Black, "Black"},
                                     {FadeState::FaddingOut, "FaddingOut"},
                                     {FadeState::FadeEnd, "FadeEnd"}});
  using ::UI::FadeType;
  eng::RegisterEnumNames<FadeType>({{FadeType::Normal, "Normal"}, {FadeType::Quick, "Quick"}});
}

}  // namespace GameLib::UI
