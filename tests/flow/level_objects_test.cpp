/*
 * Sends a player into the objects of a level and checks what each touch sets off: a platform
 * turning solid or staying passable, a screen that opens once per save file, death and respawn,
 * and saving at the goal. The player is spawned away from these objects and moved in with
 * Teleport(), so the entry into a trigger happens at a known moment. The last table touches three
 * kinds of object while no director is current, which must be logged and leave the player alive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/transform.h"
#include "flow/flow_level.h"
#include "flow/level/level_flag.h"
#include "flow/objects/dead_zone.h"
#include "flow/objects/trigger_last.h"
#include "flow/objects/unidir_platform.h"
#include "support/case_name.h"
#include "ui/fade/fade_manager.h"

namespace flowtest {
namespace {

using LevelNs::LevelStageDirector;

// The size is the full width and height around the centre: {0, -0.5} with {40, 1} is a floor whose
// top lies at y = 0. Triggers are put on layer 2, like those of the level built in code; solid
// boxes keep the layer they are created with.
eng::BoxCollider2D* Box(const std::string& name, eng::Vector2 centre, eng::Vector2 size, bool trigger) {
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform()->SetPosition(centre);
  if (trigger) object->SetLayer(2);
  auto* box = object->AddComponent<eng::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

class LevelObjectsTest : public FlowTest {
 protected:
  // Loads the modules with two levels in the table but enters neither, so a test that needs a
  // director has to enter or build a level itself.
  void SetUp() override {
    FlowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0, 1}));
    ListenToEvents();
  }
};

// ---------------------------------------------------------------- one-way platform

// The platform's surface is at y = 3.25; its trigger spans y in [2, 5] over x in [-2, 2].
constexpr float kSurfaceY = 3.25f;

struct PlatformCase {
  std::string name;
  // Where the player's feet are when it enters the trigger, relative to the surface.
  float feetAboveSurface;
  bool dashing;
  bool solid;
};

class OneWayPlatform : public LevelObjectsTest, public ::testing::WithParamInterface<PlatformCase> {
 protected:
  void SetUp() override {
    LevelObjectsTest::SetUp();
    Box("Ground", {0.0f, -0.5f}, {400.0f, 1.0f}, false);  // wide enough for a dash
    eng::BoxCollider2D* trigger = Box("Platform", {0.0f, 3.5f}, {4.0f, 3.0f}, true);
    eng::GameObject* solid = eng::GameObject::Create("Solid");
    solid->transform()->SetParent(trigger->transform(), false);
    // Positions are in world space even after parenting. The box is 0.5 high, so its centre at 3.0
    // puts its top exactly on the surface at 3.25.
    solid->transform()->SetPosition(eng::Vector2(0.0f, kSurfaceY - 0.25f));
    platformCollider = solid->AddComponent<eng::BoxCollider2D>();
    platformCollider->SetSize({4.0f, 0.5f});
    eng::GameObject* top = eng::GameObject::Create("Top");
    top->transform()->SetParent(trigger->transform(), false);
    top->transform()->SetPosition(eng::Vector2(0.0f, kSurfaceY));
    // Inactive while the platform is wired, so that it first enables with both of its references
    // set.
    trigger->gameObject()->SetActive(false);
    auto* platform = trigger->gameObject()->AddComponent<UnidirPlatform>();
    platform->platform = platformCollider;
    platform->colliderTop = top;
    trigger->gameObject()->SetActive(true);
  }
  eng::BoxCollider2D* platformCollider = nullptr;
};

TEST_P(OneWayPlatform, IsSolidOnlyWhenEnteredFromAboveWithoutADash) {
  EXPECT_FALSE(platformCollider->enabled()) << "passable after enabling";
  playertest::PlayerParts player = SpawnPlayer({10.0f, playertest::kStandY});
  if (GetParam().dashing) player.controller->EnterState(PlayerStateEnum::Dash, true);
  // The player's position is its centre, so adding the radius turns the offset into a height for
  // the feet. An offset of 0.1 puts them at 3.35, just above the surface; -1.2 puts them at 2.05,
  // below the surface and just inside the trigger, which begins at 2.
  Teleport(player, {0.0f, kSurfaceY + GetParam().feetAboveSurface + playertest::kRadius}, 1);
  EXPECT_EQ(platformCollider->enabled(), GetParam().solid);

  // Moved above the surface inside the region: no new entry, so nothing changes.
  Teleport(player, {0.0f, kSurfaceY + 0.6f + playertest::kRadius}, 1);
  EXPECT_EQ(platformCollider->enabled(), GetParam().solid);
  RunFrames(120);  // a dash holds the player up for a second
  const float y = player.object->transform()->position().y;
  if (GetParam().solid) {
    EXPECT_NEAR(y, kSurfaceY + playertest::kRadius, 0.05f) << "carried by the platform";
  } else {
    EXPECT_NEAR(y, playertest::kStandY, 0.05f) << "not carried: back on the ground";
  }

  Teleport(player, {10.0f, playertest::kStandY});
  // The solid box must be off again whichever way the player came in, so the next entry is judged
  // afresh.
  EXPECT_FALSE(platformCollider->enabled()) << "leaving the region makes it passable";
}

// The first case is the base. The second changes only the height and the third only the dash, and
// either change alone must keep the platform passable.
INSTANTIATE_TEST_SUITE_P(Entries, OneWayPlatform,
                         ::testing::Values(PlatformCase{"FeetJustAboveLands", 0.1f, false, true},
                                           PlatformCase{"FeetBelowPassesThrough", -1.2f, false, false},
                                           PlatformCase{"DashingFromAbovePassesThrough", 0.1f, true, false}),
                         testsupport::CaseName());

// ---------------------------------------------------------------- early-end trigger

TEST_F(LevelObjectsTest, TheEarlyEndScreenOpensOncePerSaveFile) {
  Box("Ground", {0.0f, -0.5f}, {40.0f, 1.0f}, false);
  Box("Early end", {0.0f, 1.0f}, {2.0f, 2.0f}, true)->gameObject()->AddComponent<TriggerLast>();
  playertest::PlayerParts player = SpawnPlayer({10.0f, playertest::kStandY});

  Teleport(player, {0.0f, playertest::kStandY});
  RunFrames(3);
  EXPECT_EQ(LoadsOf(UIType::EndUIEarly), 1);
  // Read from the file while the screen is still open, so the flag is saved by the touch and does
  // not wait for the screen to close.
  const auto saved = SavedMessage<ArchiveNs::GlobalInfo>();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->lasttipped());

  Teleport(player, {10.0f, playertest::kStandY});
  // The player has left the trigger and the screen is released before the second touch, so neither
  // a missing entry nor a screen still loaded can explain a count of 1.
  RunUntilDone(ui().ReleaseUI(UIType::EndUIEarly));
  Teleport(player, {0.0f, playertest::kStandY});
  RunFrames(3);
  EXPECT_EQ(LoadsOf(UIType::EndUIEarly), 1) << "touched again in the same run";

  // A new run reads the save file afresh.
  Teleport(player, {10.0f, playertest::kStandY});
  // Reading the archive again replaces what it held in memory, so the third touch meets the flag
  // as it was stored.
  StartArchive();
  Teleport(player, {0.0f, playertest::kStandY});
  RunFrames(3);
  EXPECT_EQ(LoadsOf(UIType::EndUIEarly), 1) << "touched after a restart";
  EXPECT_TRUE(Errors().empty());
}

// ---------------------------------------------------------------- dead zone and goal flag

TEST_F(LevelObjectsTest, ADeadZoneKillsOnTriggerAndOnCollisionAndRespawnsAtTheCheckpoint) {
  // Supplies the ground, the checkpoints and the director that carries out the respawn; the spikes
  // and the lava are added to it below.
  BuildCodeLevel();
  Box("Spikes", {0.0f, 0.5f}, {1.0f, 1.0f}, true)->gameObject()->AddComponent<DeadZone>();
  // Solid, unlike the spikes, so it kills through a collision and covers the second way a dead
  // zone is touched.
  Box("Lava", {8.0f, 0.25f}, {1.0f, 0.5f}, false)->gameObject()->AddComponent<DeadZone>();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});

  // The first place lies inside the spikes. The second has the player's centre at 1.5, above the
  // lava's top at 0.5, so the player drops onto it.
  for (const eng::Vector2 at : {eng::Vector2(0.0f, playertest::kStandY), eng::Vector2(8.0f, 1.5f)}) {
    // Runs one frame instead of the usual three, because the respawn ends the Dead state and the
    // wait below has to catch it.
    Teleport(player, at, 1);
    ASSERT_TRUE(RunUntil([&] { return player.controller->CurrentState() == PlayerStateEnum::Dead; }, 30)) << at.x;
    ASSERT_TRUE(RunUntil([&] { return FlowSettled(); }, 300));
    EXPECT_NE(player.controller->CurrentState(), PlayerStateEnum::Dead);
    // Both deaths lead back to x = -5. The jump to x = 8 passes over the checkpoint at x = 5
    // without touching it, so it does not become the respawn point.
    EXPECT_NEAR(player.object->transform()->position().x, kStartX, 0.05f);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LevelObjectsTest, TheGoalFlagSavesOnEveryEntryAndOpensTheResultScreenOnce) {
  // Makes a director current. This level's asset holds nothing else, so the ground and the flag
  // are added by the test.
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(0));
  Box("Ground", {0.0f, -0.5f}, {40.0f, 1.0f}, false);
  Box("Flag", {0.0f, 1.0f}, {1.0f, 2.0f}, true)->gameObject()->AddComponent<LevelNs::LevelFlag>();
  playertest::PlayerParts player = SpawnPlayer({10.0f, playertest::kStandY});

  for (int entry = 0; entry < 2; ++entry) {
    // Without the removal, the file saved on the first entry would satisfy the check on the
    // second.
    std::filesystem::remove(dataFolder() / "UserSave");
    Teleport(player, {0.0f, playertest::kStandY});
    EXPECT_TRUE(SavedMessage<ArchiveNs::LevelArchive>()) << "saved on entry " << entry;
    // Ends the contact, so that the next pass counts as a new entry; the extra frames give a
    // second result screen time to appear if one was asked for.
    Teleport(player, {10.0f, playertest::kStandY}, 10);
  }
  EXPECT_EQ(LoadsOf(UIType::LevelResultUI), 1);
}

// The object is made by a function because test parameters are built before a fixture's SetUp()
// runs, when no game object can be placed yet.
struct NoDirectorCase {
  std::string name;
  std::function<void()> place;  // puts the object at x = 0 around the player's height
  std::string error;
};

class NoDirector : public FlowTest, public ::testing::WithParamInterface<NoDirectorCase> {};

TEST_P(NoDirector, ATouchIsLoggedAndDoesNothing) {
  // Brings up the modules but enters no level, which is what leaves the director missing.
  ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0}));
  Box("Ground", {0.0f, -0.5f}, {40.0f, 1.0f}, false);
  GetParam().place();
  playertest::PlayerParts player = SpawnPlayer({10.0f, playertest::kStandY});
  Teleport(player, {0.0f, playertest::kStandY}, 5);
  EXPECT_TRUE(Logged(GetParam().error)) << ::testing::PrintToString(Errors());
  // A death would show in the player's state and a respawn in the fade; neither may have begun.
  EXPECT_NE(player.controller->CurrentState(), PlayerStateEnum::Dead);
  EXPECT_EQ(fadeState(), UI::FadeState::None);
}

// Each expected text contains the name of the object that carries the component. For the cut that
// is "Cut", although the box the player touches is called "Region".
INSTANTIATE_TEST_SUITE_P(
    Objects, NoDirector,
    ::testing::Values(
        NoDirectorCase{"DeadZone",
                       [] { Box("Spikes", {0.0f, 0.5f}, {1.0f, 1.0f}, true)->gameObject()->AddComponent<DeadZone>(); },
                       "DeadZone Spikes: touched by the player with no level director current"},
        NoDirectorCase{"GoalFlag",
                       [] {
                         Box("Flag", {0.0f, 0.5f}, {1.0f, 1.0f}, true)->gameObject()->AddComponent<LevelNs::LevelFlag>();
                       },
                       "LevelFlag Flag: touched by the player with no level director current"},
        NoDirectorCase{"CutRegion",
                       [] {
                         eng::BoxCollider2D* region = Box("Region", {0.0f, 0.5f}, {4.0f, 2.0f}, true);
                         auto* cut = eng::GameObject::Create("Cut")->AddComponent<LevelNs::LevelCut>();
                         // The cut is already active when it gets its region, so the region has to
                         // be picked up after the component was added.
                         cut->enterRegion = region;
                       },
                       "LevelCut Cut: touched by the player with no level director current"}),
    testsupport::CaseName());

}  // namespace
}  // namespace flowtest
