/*
 * Drives levels frame by frame and checks how deaths, camera cuts, wins and level changes play
 * out. Respawn and cut tests use a level built directly in code by BuildCodeLevel, while the win
 * and entry tests go through EnterLevel, with its level row and its fade. The effects are spread
 * over frames, so a test triggers one, steps until the player state, the fade state or FlowSettled
 * shows it has arrived, and then looks at the result. Cut tests clear the shared trace just before
 * the action under test, because leftovers from building the level or spawning the player would
 * spoil the comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>
#include <string>

#include "core/event/event_manager.h"
#include "engine/core/transform.h"
#include "flow/flow_level.h"
#include "flow/level/level_flow_gate.h"
#include "support/case_name.h"
#include "ui/fade/fade_manager.h"

namespace flowtest {
namespace {

using LevelNs::CheckPoint;
using LevelNs::LevelStageDirector;
using uitest::Trace;

class LevelDirectorTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // A fatal assertion inside a helper returns from that helper alone, so the wrapper is what
    // stops SetUp here. GoogleTest then skips the test body instead of running it without levels.
    ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0, 1}));
    ListenToEvents();
  }
};

// ---------------------------------------------------------------- respawn target

struct RespawnCase {
  std::string name;
  // Before the death: what the player touches or what becomes of the touched checkpoint.
  std::function<void(FlowTest&, CodeLevel&, playertest::PlayerParts&)> before;
  // Passed straight to ResetLevel. When true, the start wins over a touched checkpoint.
  bool returnToStart = false;
  eng::Vector2 expected;
  // The checkpoint current after the respawn, by object name ("" for none).
  std::string currentAfter;
};

// RespawnCase is declared before this fixture, so its callbacks take a plain FlowTest and cast it
// down to call TouchCheckPoint. The casts hold because the test below, the one caller, passes
// itself. TouchCheckPoint has to be public since the lambdas live outside the class.
class RespawnTarget : public LevelDirectorTest, public ::testing::WithParamInterface<RespawnCase> {
 public:
  void TouchCheckPoint(playertest::PlayerParts& player, const LevelNs::CheckPoint* point) {
    // Uses the checkpoint's own transform, not overridePos, so the override case still touches the
    // checkpoint where it really stands.
    const eng::Vector3 at = point->transform()->position();
    Teleport(player, {at.x, at.y});
  }
};

TEST_P(RespawnTarget, MovesThePlayerToTheChosenCheckpointAndEndsTheDeath) {
  CodeLevel level = BuildCodeLevel();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});
  GetParam().before(*this, level, player);
  // The setup must leave the player alive, otherwise the Dead check after ResetLevel would prove
  // nothing.
  ASSERT_NE(player.controller->CurrentState(), PlayerStateEnum::Dead);

  level.director->ResetLevel(GetParam().returnToStart);
  EXPECT_EQ(player.controller->CurrentState(), PlayerStateEnum::Dead) << "the death comes at once";
  // The wait ends at the first check that finds the player no longer Dead, and the position is
  // read with no further frame. The move must therefore be done by the time the state changes.
  ASSERT_TRUE(RunUntil([&] { return player.controller->CurrentState() != PlayerStateEnum::Dead; }, 200));
  EXPECT_NEAR(player.object->transform()->position().x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(player.object->transform()->position().y, GetParam().expected.y, 1e-4f);
  EXPECT_EQ(fadeState(), UI::FadeState::FaddingOut) << "the respawn happens behind the black overlay";
  // With no checkpoint touched, or the touched one destroyed, Current() is null, so the name is
  // read only behind this check.
  CheckPoint* current = CheckPoint::Current();
  EXPECT_EQ(current ? current->name() : std::string(), GetParam().currentAfter) << "the respawn sets none";
  // Running on to the end of the fade lets the error check below cover the tail of the respawn as
  // well.
  ASSERT_TRUE(RunUntil([&] { return fadeState() == UI::FadeState::None; }, 200));
  EXPECT_TRUE(Errors().empty());
}

void TouchNothing(FlowTest&, CodeLevel&, playertest::PlayerParts&) {}

INSTANTIATE_TEST_SUITE_P(
    Deaths, RespawnTarget,
    ::testing::Values(
        RespawnCase{"NoCheckpointTouchedGoesToTheStart", TouchNothing, false, {kStartX, playertest::kStandY}, ""},
        RespawnCase{"TheTouchedCheckpoint",
                    [](FlowTest& t, CodeLevel& level, playertest::PlayerParts& player) {
                      static_cast<RespawnTarget&>(t).TouchCheckPoint(player, level.a.checkPoints[1]);
                    },
                    false,
                    {5.0f, playertest::kStandY},
                    "A.cp1"},
        RespawnCase{"ReturnToStartKeepsTheCurrentCheckpoint",
                    [](FlowTest& t, CodeLevel& level, playertest::PlayerParts& player) {
                      // Touches the same checkpoint as the case above, yet expects kStartX instead
                      // of x 5. A.cp1 must still be current afterwards: returning to the start
                      // skips the checkpoint but does not clear it.
                      static_cast<RespawnTarget&>(t).TouchCheckPoint(player, level.a.checkPoints[1]);
                    },
                    true,
                    {kStartX, playertest::kStandY},
                    "A.cp1"},
        RespawnCase{"AnOverridePositionReplacesTheCheckpointsOwn",
                    [](FlowTest& t, CodeLevel& level, playertest::PlayerParts& player) {
                      eng::GameObject* spot = eng::GameObject::Create("spot");
                      spot->transform()->SetPosition(eng::Vector2(17.0f, 3.0f));
                      // The override is set before the touch. The expected position is (17, 3),
                      // the spot's coordinates, while the checkpoint that becomes current is still
                      // B.cp0.
                      level.b.checkPoints[0]->overridePos = spot->transform();
                      static_cast<RespawnTarget&>(t).TouchCheckPoint(player, level.b.checkPoints[0]);
                    },
                    false,
                    {17.0f, 3.0f},
                    "B.cp0"},
        RespawnCase{"ACheckpointOfALevelThatIsGoneGoesToTheStart",
                    [](FlowTest&, CodeLevel&, playertest::PlayerParts&) {
                      eng::GameObject* old = eng::GameObject::Create("old level checkpoint");
                      CheckPoint::SetCurrent(old->AddComponent<CheckPoint>());
                      // Immediate destruction leaves a current checkpoint whose object is already
                      // gone when the death begins. The respawn has to treat that as having none,
                      // and Current() must read as null afterwards.
                      eng::DestroyImmediate(old);
                    },
                    false,
                    {kStartX, playertest::kStandY},
                    ""}),
    testsupport::CaseName());

// ---------------------------------------------------------------- cuts

TEST_F(LevelDirectorTest, EnteringACutRegionSwitchesCameraAndObjectsOldFirst) {
  CodeLevel level = BuildCodeLevel();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});
  // Nothing has called EnterCut yet: spawning the player at x -8, inside the region of cut A, is
  // enough to make that cut current.
  EXPECT_EQ(level.director->currentCut.get(), level.a.cut) << "the player stands in cut A";
  EXPECT_TRUE(level.a.shown[0]->activeSelf());
  EXPECT_EQ(level.a.camera->follow.get(), player.object->transform());
  EXPECT_EQ(brain->liveCamera(), level.a.camera);
  // Drops what building the level and spawning recorded, so the trace below holds the switch
  // alone.
  uitest::trace.clear();

  level.director->EnterCut(level.a.cut);
  EXPECT_TRUE(uitest::trace.empty()) << "entering the current cut changes nothing";

  Teleport(player, {20.0f, playertest::kStandY});
  EXPECT_EQ(level.director->currentCut.get(), level.b.cut);
  // The exact order matters: the camera and the objects of the old cut both go off before anything
  // of the new one comes on, so the two cuts are never shown together.
  EXPECT_EQ(uitest::WithoutFrames(), (Trace{"A.cam off", "A.go off", "B.cam on", "B.go on"}));
  EXPECT_FALSE(level.a.shown[0]->activeSelf());
  EXPECT_EQ(level.b.camera->follow.get(), player.object->transform());
  EXPECT_EQ(brain->liveCamera(), level.b.camera);
  const eng::Vector3 shown = brain->transform()->position();
  EXPECT_FLOAT_EQ(shown.x, player.object->transform()->position().x) << "the main camera follows the player";

  // Leaving without a successor hides the objects and camera of cut B and makes no other cut
  // current, although the player has not moved.
  level.director->ExitCut();
  EXPECT_EQ(level.director->currentCut.get(), nullptr);
  EXPECT_FALSE(level.b.shown[0]->activeSelf());
  EXPECT_FALSE(level.b.camera->gameObject()->activeSelf());
}

TEST_F(LevelDirectorTest, ARespawnRestartsTheCurrentCutsObjectsOnceInTheNextPass) {
  CodeLevel level = BuildCodeLevel();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});
  uitest::trace.clear();
  level.director->ResetLevel(false);
  ASSERT_TRUE(RunUntil([&] { return player.controller->CurrentState() != PlayerStateEnum::Dead; }, 200));
  // The restart of the cut comes in the pass after the player leaves Dead, so one more frame is
  // needed before the trace is read.
  RunFrames(1);
  Trace shown;
  for (const std::string& entry : uitest::WithoutFrames()) {
    // rfind with position 0 matches only at the start of the string, so this keeps the object
    // entries of cut A and drops the camera ones. Comparing the whole filtered list also proves
    // that the restart ran once, since a second one would add another off and on pair.
    if (entry.rfind("A.go", 0) == 0) shown.push_back(entry);
  }
  EXPECT_EQ(shown, (Trace{"A.go off", "A.go on"}));
  EXPECT_EQ(level.director->currentCut.get(), level.a.cut) << "the cut stays current";
}

TEST_F(LevelDirectorTest, ADeathWithNoCurrentCutRespawnsWithoutResettingACut) {
  CodeLevel level = BuildCodeLevel();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});
  // Clears the current cut while the player still stands in its region, so the death has no cut to
  // reset. The objects go off here, before the trace is cleared, and so are not counted below.
  level.director->ExitCut();
  uitest::trace.clear();
  level.director->ResetLevel(false);
  ASSERT_TRUE(RunUntil([&] { return player.controller->CurrentState() != PlayerStateEnum::Dead; }, 200));
  RunFrames(2);
  // Standing in cut A again, the respawned player re-enters it; a reset would hide its objects first.
  const Trace entries = uitest::WithoutFrames();
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "A.go off"), 0);
  EXPECT_EQ(level.director->currentCut.get(), level.a.cut);
}

TEST_F(LevelDirectorTest, ASecondDirectorEnabledWhileOneIsCurrentDestroysItself) {
  CodeLevel level = BuildCodeLevel();
  // The Ref turns false once its object is destroyed, so it can still be tested after the frame in
  // which a plain pointer would dangle.
  const eng::Ref<eng::GameObject> other(eng::GameObject::Create("Other level"));
  other->AddComponent<LevelStageDirector>();
  // The first director keeps its place. The newcomer gives way, but its object lives on until the
  // frame ends, hence the single frame run before the next check.
  EXPECT_EQ(LevelStageDirector::Current(), level.director);
  RunFrames(1);
  EXPECT_FALSE(other) << "destroyed at the end of the frame";
  // Deactivating the root is enough to give up the current place; the level need not be destroyed.
  level.root->SetActive(false);
  EXPECT_EQ(LevelStageDirector::Current(), nullptr);
}

// ---------------------------------------------------------------- win

struct WinCase {
  std::string name;
  std::vector<std::int32_t> levels;
  std::int32_t level;
  std::int32_t storedUnlock;
  std::int32_t expectedUnlock;
  UIType screen;
};

// Level number for which level + 1 does not fit in 32 bits. Signed overflow is undefined in C++,
// so the win has to stop at this value, and the case expects exactly it.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// Derives from FlowTest and not from LevelDirectorTest, whose SetUp would already bring the flow
// up with levels 0 and 1, before a case could write its save and choose its own table.
class WinTable : public FlowTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTable, SavesTheUnlockedLevelAndOpensTheScreen) {
  ArchiveNs::LevelArchive stored;
  stored.set_unlocklevelindex(GetParam().storedUnlock);
  // Winning has no reason to touch this field. Its value must come through the rewrite unchanged,
  // which shows that the archive is updated rather than built afresh.
  stored.set_currentcheckpoint(4);
  WriteSavedLevelArchive(stored);
  ASSERT_NO_FATAL_FAILURE(BringUpWithLevels(GetParam().levels));
  ListenToEvents();
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam().level));
  ASSERT_NE(LevelStageDirector::Current(), nullptr);
  EXPECT_EQ(LevelStageDirector::LevelIndex(), GetParam().level);

  LevelStageDirector::Current()->Win();
  // Read before another frame runs, so Win itself has to write the file.
  const auto saved = SavedMessage<ArchiveNs::LevelArchive>();
  ASSERT_TRUE(saved) << "the save file is rewritten at once";
  EXPECT_EQ(saved->unlocklevelindex(), GetParam().expectedUnlock);
  EXPECT_EQ(saved->currentcheckpoint(), 4) << "the other fields are kept";
  RunFrames(5);
  EXPECT_EQ(LoadsOf(GetParam().screen), 1);
  // Checks the other of the two possible screens, since a win must open one and not both.
  EXPECT_EQ(LoadsOf(GetParam().screen == UIType::EndUI ? UIType::LevelResultUI : UIType::EndUI), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinTable,
                         ::testing::Values(WinCase{"FirstLevelUnlocksTheNext", {0, 1}, 0, 0, 1, UIType::LevelResultUI},
                                           WinCase{"LastLevelOpensTheEndScreen", {0, 1}, 1, 1, 2, UIType::EndUI},
                                           WinCase{"AnUnlockBeyondIsKept", {0, 1}, 0, 5, 5, UIType::LevelResultUI},
                                           WinCase{"TheLargestLevelNumberSaturates", {0, kLargest}, kLargest, 0,
                                                   kLargest, UIType::EndUI}),
                         testsupport::CaseName());

// ---------------------------------------------------------------- entering levels

TEST_F(LevelDirectorTest, EnteringALevelReplacesThePreviousOneBehindTheFade) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(0));
  LevelStageDirector* first = LevelStageDirector::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Level0");
  EXPECT_NE(ScreenObject(UIType::GamingUI), nullptr);
  // Taken while the level is alive, so that the next entry can be shown to destroy it without
  // reading through the old pointer.
  const eng::Ref<eng::GameObject> firstObject(first->gameObject());

  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(1));
  EXPECT_FALSE(firstObject);
  ASSERT_NE(LevelStageDirector::Current(), nullptr);
  EXPECT_EQ(LevelStageDirector::Current()->name(), "Level1");
  EXPECT_EQ(LevelStageDirector::LevelIndex(), 1);
  // One load for each of the two entries: the screen is not carried over from the first level.
  EXPECT_EQ(LoadsOf(UIType::GamingUI), 2) << "the in-game screen is loaded anew";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LevelDirectorTest, ALevelWithoutARowIsLoggedAndChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(0));
  LevelStageDirector* first = LevelStageDirector::Current();
  uitest::trace.clear();
  // The table holds levels 0 and 1, so 7 has no row. That must be found out before any fade or
  // release begins, because the level in play has to stay usable.
  LevelStageDirector::EnterLevel(7);
  EXPECT_TRUE(Logged("EnterLevel 7: no level row for sub-level 0"));
  EXPECT_EQ(fadeState(), UI::FadeState::None) << "no fade starts";
  RunFrames(5);
  EXPECT_EQ(LevelStageDirector::Current(), first) << "the level in play stays";
  EXPECT_TRUE(LevelStageDirector::LevelResHandle().IsValid());
  EXPECT_EQ(LevelStageDirector::LevelIndex(), 0);
}

TEST_F(LevelDirectorTest, ALevelChangeAskedWhileOneRunsIsDropped) {
  LevelStageDirector::EnterLevel(0);
  // Lets the first change get going, so the second request arrives in the middle of it.
  RunFrames(2);
  LevelStageDirector::EnterLevel(1);
  EXPECT_TRUE(Logged("EnterLevel 1: another level change is under way; dropped"));
  EXPECT_TRUE(Errors().empty()) << "a second click during a change is not an error: " << testing::PrintToString(Errors());
  ASSERT_TRUE(RunUntil([&] { return FlowSettled(); }, 300));
  ASSERT_NE(LevelStageDirector::Current(), nullptr);
  // The second request is dropped and not queued: once everything has settled, level 0 is in play
  // and no Level1 object was left behind.
  EXPECT_EQ(LevelStageDirector::Current()->name(), "Level0");
  EXPECT_EQ(LevelStageDirector::LevelIndex(), 0);
  EXPECT_EQ(world().Find("Level1"), nullptr) << "no orphaned level";
}

TEST_F(LevelDirectorTest, AnEntryWhoseFadeWasRefusedAsksAgainOnceTheOtherFadeHasEnded) {
  UI::FadeManager& fade = *UI::FadeManager::Instance();
  fade.FadeIn(UI::FadeType::Normal);
  ASSERT_TRUE(RunUntil([&] { return fadeState() == UI::FadeState::Black; }, 200));
  // From full black the fade is sent back out, and while it is running a new fade request is
  // refused. The entry has to meet exactly this state.
  fade.FadeOut(UI::FadeType::Normal);
  ASSERT_EQ(fadeState(), UI::FadeState::FaddingOut);

  LevelStageDirector::EnterLevel(0);
  RunFrames(1);
  EXPECT_TRUE(Logged("already fadding")) << "the entry's own fade was refused";
  // The bound covers the rest of the foreign fade plus a complete entry with its own fade, which
  // can start only after the first has ended.
  ASSERT_TRUE(RunUntil([&] { return FlowSettled(); }, 400)) << "the entry never waits for ever";
  ASSERT_NE(LevelStageDirector::Current(), nullptr);
  EXPECT_EQ(LevelStageDirector::Current()->name(), "Level0");
  EXPECT_NE(ScreenObject(UIType::GamingUI), nullptr);
}

// ---------------------------------------------------------------- weak flows

TEST_F(LevelDirectorTest, ARespawnWhoseLevelIsGoneDoesNothing) {
  CodeLevel level = BuildCodeLevel();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});
  const eng::Vector3 deadAt = player.object->transform()->position();
  level.director->ResetLevel(false);
  // The respawn is already under way and finds its level gone when it resumes. It must stop there
  // without moving or reviving the player.
  eng::Destroy(level.root);
  ASSERT_TRUE(RunUntil([&] { return fadeState() == UI::FadeState::Black; }, 200));
  // Black is the point at which a respawn would act, so a few frames beyond it give a wrong one
  // the chance to show.
  RunFrames(3);
  EXPECT_EQ(player.controller->CurrentState(), PlayerStateEnum::Dead);
  EXPECT_NEAR(player.object->transform()->position().x, deadAt.x, 1e-3f);
  EXPECT_EQ(fadeState(), UI::FadeState::Black) << "the flow that released the level ends the fade";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LevelDirectorTest, ARespawnWhosePlayerIsGoneDoesNothing) {
  CodeLevel level = BuildCodeLevel();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});
  level.director->ResetLevel(false);
  // The same interruption from the other side: the level stays and the player goes. The fade is
  // again left black and no error may be logged.
  eng::Destroy(player.object);
  ASSERT_TRUE(RunUntil([&] { return fadeState() == UI::FadeState::Black; }, 200));
  RunFrames(3);
  EXPECT_EQ(fadeState(), UI::FadeState::Black);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LevelDirectorTest, ACutResetWhoseCutIsGoneDoesNothing) {
  CodeLevel level = BuildCodeLevel();
  playertest::PlayerParts player = SpawnPlayer({-8.0f, playertest::kStandY});
  uitest::trace.clear();
  level.a.cut->ResetLevel();
  // The reset has been asked for but has not run yet. Destroying the cut first means the pending
  // pass must drop it, so the trace stays empty and the objects stay shown.
  eng::DestroyImmediate(level.a.cut);
  RunFrames(2);
  EXPECT_TRUE(uitest::trace.empty());
  EXPECT_TRUE(level.a.shown[0]->activeSelf());

  // Its region stays: entering it again reaches no cut.
  Teleport(player, {20.0f, playertest::kStandY});
  Teleport(player, {-8.0f, playertest::kStandY});
  // Cut B became current on the way out. Back in region A there is no cut to enter, so B remains
  // current instead of being replaced by nothing.
  EXPECT_EQ(level.director->currentCut.get(), level.b.cut);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace flowtest
