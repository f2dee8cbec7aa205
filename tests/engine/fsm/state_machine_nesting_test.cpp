/*
 * Checks a state machine used as a state of another, following enter, logic and exit calls through
 * both levels. Air is itself a machine holding Jump and Fall, and the states of both levels write
 * to one log. Tests set jumpMayEnd or landed, step the root, then compare the log and the active
 * path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/type_names.h"
#include "engine/fsm/state_machine.h"
#include "engine/fsm/fsm_probes.h"
#include "engine/fsm/transition.h"

namespace {

using eng::fsm::StateMachine;
using eng::fsm::Transition;
using fsm_probes::Log;

enum class Top { Ground, Air };
enum class Sub { Jump, Fall };

class StateMachineNesting : public testing::Test {
 protected:
  void SetUp() override {
    eng::RegisterEnumNames<Top>({{Top::Ground, "Ground"}, {Top::Air, "Air"}});
    eng::RegisterEnumNames<Sub>({{Sub::Jump, "Jump"}, {Sub::Fall, "Fall"}});

    auto air = std::make_unique<StateMachine<Sub, Top>>();
    auto jump = std::make_unique<fsm_probes::RecordingState<Sub>>(log, /*needsExitTime=*/true);
    // The jump allows its exit through the machine it belongs to, which is the nested one.
    jump->onLogic = [this, state = jump.get()] {
      if (jumpMayEnd) state->fsm->StateCanExit();
    };
    // Moving the unique_ptr does not move the state, so the raw pointer captured above stays
    // valid.
    air->AddState(Sub::Jump, std::move(jump));
    air->AddState(Sub::Fall, std::make_unique<fsm_probes::RecordingState<Sub>>(log));
    // This has no condition, so only the jump's exit time holds it back.
    air->AddTransition(std::make_unique<Transition<Sub>>(Sub::Jump, Sub::Fall));
    this->air = air.get();

    root.AddState(Top::Ground, std::make_unique<fsm_probes::RecordingState<Top>>(log));
    root.AddState(Top::Air, std::move(air));
    root.AddTransition(std::make_unique<Transition<Top>>(Top::Air, Top::Ground, [this] { return landed; }));
    root.Init();
  }

  // Declared before root so that it is destroyed after it, since the states keep a reference to
  // it.
  Log log;
  bool jumpMayEnd = false;
  bool landed = false;
  StateMachine<Top> root;
  StateMachine<Sub, Top>* air = nullptr;
};

TEST_F(StateMachineNesting, NestedMachineStartsWhenEnteredAndRunsItsOwnActiveState) {
  EXPECT_EQ(root.GetActiveHierarchyPath(), "Ground");
  EXPECT_THROW(air->ActiveState(), eng::fsm::NotInitializedError);

  log.clear();
  root.RequestStateChange(Top::Air);
  EXPECT_EQ(root.GetActiveHierarchyPath(), "Air/Jump");

  root.OnLogic();  // the jump holds its pending change to Fall
  EXPECT_TRUE(air->HasPendingTransition());
  EXPECT_FALSE(root.HasPendingTransition());
  jumpMayEnd = true;
  root.OnLogic();

  // The second step requests the exit again, then the jump's logic allows it, so Fall is entered
  // within that step but gets no logic call yet.
  EXPECT_EQ(log, (Log{"exit Ground", "enter Jump", "exitRequest Jump", "logic Jump", "exitRequest Jump",
                      "logic Jump", "exit Jump", "enter Fall"}));
  EXPECT_EQ(root.GetActiveHierarchyPath(), "Air/Fall");
  EXPECT_EQ(air->GetActiveHierarchyPath(), "Air/Fall");
}

TEST_F(StateMachineNesting, LeavingTheNestedMachineExitsItsStateAndReenteringStartsOver) {
  root.RequestStateChange(Top::Air);
  jumpMayEnd = true;
  root.OnLogic();
  ASSERT_EQ(root.GetActiveHierarchyPath(), "Air/Fall");

  log.clear();
  landed = true;
  root.OnLogic();
  // The transition is taken before logic runs, so Ground and not Fall gets this step's logic call.
  EXPECT_EQ(log, (Log{"exit Fall", "enter Ground", "logic Ground"}));
  EXPECT_EQ(root.GetActiveHierarchyPath(), "Ground");

  log.clear();
  root.RequestStateChange(Top::Air);
  EXPECT_EQ(log, (Log{"exit Ground", "enter Jump"}));
  EXPECT_EQ(root.GetActiveHierarchyPath(), "Air/Jump");
}

}  // namespace
