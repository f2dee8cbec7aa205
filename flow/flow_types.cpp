/*
 * Ties string names to the C++ types and member functions of the game flow, so that code holding
 * only a name can reach them. RegisterFlowTypes is the single entry point: it registers the level
 * and object components itself, then calls the two local helpers for screens and developer tools,
 * and finally names the LockType members. The strings are the lookup keys, so they have to match
 * the data that uses them even when a C++ name changes.
 */
#include "flow/flow_types.h"

#include "engine/core/method_registry.h"
#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "flow/camera/lock_camera.h"
#include "flow/dev/mobile_controller.h"
#include "flow/dev/player_move_test.h"
#include "flow/game_manager.h"
#include "flow/level/check_point.h"
#include "flow/level/level_cut.h"
#include "flow/level/level_flag.h"
#include "flow/level/level_stage_director.h"
#include "flow/objects/dead_zone.h"
#include "flow/objects/draw_box_collider.h"
#include "flow/objects/trigger_last.h"
#include "flow/objects/unidir_platform.h"
#include "flow/screens/end_ui.h"
#include "flow/screens/end_ui_early.h"
#include "flow/screens/gaming_ui.h"
#include "flow/screens/hall_ui.h"
#include "flow/screens/level_result_ui.h"
#include "flow/screens/start_menu_ui.h"

namespace {

// The screens and the operations their buttons call.
void RegisterScreens() {
  using eng::ComponentRegistry;
  using eng::MethodRegistry;
  // A screen's component name and its method names are separate registrations. The method entry
  // pairs the class with a string and a member pointer, so renaming the C++ method alone leaves
  // the string, and the buttons using it, intact.
  ComponentRegistry::Register<UI::StartMenuUI>("StartMenuUI");
  MethodRegistry::Register<UI::StartMenuUI>("EnterHall", &UI::StartMenuUI::EnterHall);
  MethodRegistry::Register<UI::StartMenuUI>("ExitGame", &UI::StartMenuUI::ExitGame);
  ComponentRegistry::Register<UI::HallUI>("HallUI");
  MethodRegistry::Register<UI::HallUI>("Next", &UI::HallUI::Next);
  MethodRegistry::Register<UI::HallUI>("Previous", &UI::HallUI::Previous);
  ComponentRegistry::Register<UI::GamingUI>("GamingUI");
  // LevelStageDirector::Win opens this screen when the next level has a table row, and EndUI when
  // it has none.
  ComponentRegistry::Register<UI::LevelResultUI>("LevelResultUI");
  MethodRegistry::Register<UI::LevelResultUI>("NextLevel", &UI::LevelResultUI::NextLevel);
  MethodRegistry::Register<UI::LevelResultUI>("Retry", &UI::LevelResultUI::Retry);
  MethodRegistry::Register<UI::LevelResultUI>("ReturnToTitle", &UI::LevelResultUI::ReturnToTitle);
  ComponentRegistry::Register<UI::EndUI>("EndUI");
  MethodRegistry::Register<UI::EndUI>("ReturnToTiltle", &UI::EndUI::ReturnToTiltle);
  // Opened by TriggerLast the first time the player touches it, not by the normal end of a level.
  ComponentRegistry::Register<UI::EndUIEarly>("EndUIEarly");
  MethodRegistry::Register<UI::EndUIEarly>("Close", &UI::EndUIEarly::Close);
}

// The developer test components and the operations their test buttons and tools bind to.
void RegisterDeveloperTools() {
  using eng::ComponentRegistry;
  using eng::MethodRegistry;
  // Registered without method entries, unlike PlayerMoveTest, whose operations are reachable by
  // name.
  ComponentRegistry::Register<MobileController>("MobileController");
  ComponentRegistry::Register<PlayerMoveTest>("PlayerMoveTest");
  MethodRegistry::Register<PlayerMoveTest>("SetV", &PlayerMoveTest::SetV);
  MethodRegistry::Register<PlayerMoveTest>("AddGravity", &PlayerMoveTest::AddGravity);
  MethodRegistry::Register<PlayerMoveTest>("RemoveGravity", &PlayerMoveTest::RemoveGravity);
  MethodRegistry::Register<PlayerMoveTest>("TestAniGOTO", &PlayerMoveTest::TestAniGOTO);
  MethodRegistry::Register<PlayerMoveTest>("ReCalCollider", &PlayerMoveTest::ReCalCollider);
  MethodRegistry::Register<PlayerMoveTest>("RotateToDir", &PlayerMoveTest::RotateToDir);
  MethodRegistry::Register<PlayerMoveTest>("SetGroupDirty", &PlayerMoveTest::SetGroupDirty);
  MethodRegistry::Register<PlayerMoveTest>("LoadUI", &PlayerMoveTest::LoadUI);
}

}  // namespace

void RegisterFlowTypes() {
  using eng::ComponentRegistry;
  // Keys leave out the namespace: LevelNs::LevelCut is found as "LevelCut". A class of the same
  // name in another namespace would therefore need a different key.
  ComponentRegistry::Register<GameManager>("GameManager");
  ComponentRegistry::Register<LevelNs::LevelStageDirector>("LevelStageDirector");
  ComponentRegistry::Register<LevelNs::LevelCut>("LevelCut");
  ComponentRegistry::Register<LevelNs::CheckPoint>("CheckPoint");
  ComponentRegistry::Register<LevelNs::LevelFlag>("LevelFlag");
  ComponentRegistry::Register<DeadZone>("DeadZone");
  ComponentRegistry::Register<UnidirPlatform>("UnidirPlatform");
  ComponentRegistry::Register<TriggerLast>("TriggerLast");
  ComponentRegistry::Register<DrawBoxCollider>("DrawBoxCollider");
  ComponentRegistry::Register<CameraNs::LockCamera>("LockCamera");
  RegisterScreens();
  RegisterDeveloperTools();
  using CameraNs::LockType;
  // Pairs each listed constant with its text, for example LockType::X with "X". A member added to
  // the enum has no name until it is added here too.
  eng::RegisterEnumNames<LockType>({{LockType::X, "X"}, {LockType::Y, "Y"}, {LockType::Z, "Z"}});
}
