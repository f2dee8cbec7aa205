/*
 * Checks coroutine-backed routines, the values they yield and the wait objects that share their
 * interface. A caller drives a routine with MoveNext, which runs the body to its next co_yield,
 * and reads the yielded value through Current until MoveNext returns false. The bodies below
 * record progress in a trace, a counter or a Guard's shared count, so a test can tell which parts
 * ran and when a frame was destroyed. A yielded routine is only handed over; the caller must
 * advance it.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using eng::ConditionWait;
using eng::CustomWait;
using eng::IRoutine;
using eng::Routine;
using eng::RoutinePtr;
using eng::YieldValue;

// A routine is the sole owner of its frame, so it can be moved but not copied.
static_assert(!std::is_copy_constructible_v<Routine>);
static_assert(std::is_nothrow_move_constructible_v<Routine>);
static_assert(std::is_base_of_v<IRoutine, Routine>);

// Counts its own destructions, so a test sees which frame locals and parameters were torn down.
struct Guard {
  explicit Guard(std::shared_ptr<int> counter) : destroyed(std::move(counter)) {}
  // Moving out the pointer leaves the source empty, so only the final holder counts its
  // destruction. Without this, the temporary passed into a coroutine would be counted along with
  // the copy in the frame.
  Guard(Guard&& other) noexcept : destroyed(std::move(other.destroyed)) {}
  Guard(const Guard&) = delete;
  ~Guard() {
    if (destroyed) ++*destroyed;
  }
  std::shared_ptr<int> destroyed;
};

struct Countdown : CustomWait {
  explicit Countdown(int steps) : left(steps) {}
  // With left at 2, two calls return true and the third returns false; that last call still
  // decrements, leaving -1.
  bool KeepWaiting() override { return left-- > 0; }
  int left;
};

// Each number marks a point the body has passed. After yielding 20 it needs one more MoveNext to
// record 3 and finish.
Routine Child(std::vector<int>* trace) {
  trace->push_back(1);
  co_yield 10;
  trace->push_back(2);
  co_yield 20;
  trace->push_back(3);
}

Routine EveryKind(std::shared_ptr<ConditionWait> wait, std::vector<int>* trace) {
  co_yield nullptr;
  // A literal 0 also converts to a null pointer, but here it must arrive as the number 0.
  co_yield 0;
  co_yield 1.5;
  co_yield Child(trace);
  co_yield wait;
  co_yield YieldValue::Of(std::string("asset"));
  co_yield YieldValue(7);
}

TEST(YieldValue, KindsAndPayloads) {
  auto wait = std::make_shared<ConditionWait>([] { return true; });
  struct Case {
    const char* name;
    YieldValue value;
    bool none;
    bool routine;
    std::optional<double> number;
    bool hasValue;
  };
  // Null inputs collapse to none, whether a null routine pointer or an empty any, and a routine
  // pointer wrapped in an any is recognised as a routine. The fractions 0.25 and -2.5 are exact in
  // binary, so the numbers can be compared for equality.
  const Case cases[] = {
      {"default", YieldValue(), true, false, std::nullopt, false},
      {"nullptr", YieldValue(nullptr), true, false, std::nullopt, false},
      {"int zero is a number", YieldValue(0), false, false, 0.0, true},
      {"int", YieldValue(3), false, false, 3.0, true},
      {"float", YieldValue(0.25f), false, false, 0.25, true},
      {"double", YieldValue(-2.5), false, false, -2.5, true},
      {"derived routine pointer", YieldValue(wait), false, true, std::nullopt, true},
      {"null routine pointer", YieldValue(RoutinePtr()), true, false, std::nullopt, false},
      {"other value", YieldValue::Of(std::string("asset")), false, false, std::nullopt, true},
      {"empty any", YieldValue::Of(std::any()), true, false, std::nullopt, false},
      {"routine inside any", YieldValue::Of(std::any(RoutinePtr(wait))), false, true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.IsNone(), c.none);
    EXPECT_EQ(c.value.IsRoutine(), c.routine);
    EXPECT_EQ(c.value.AsNumber(), c.number);
    EXPECT_EQ(c.value.Value().has_value(), c.hasValue);
    EXPECT_EQ(c.value.AsRoutine() != nullptr, c.routine);
    if (c.routine) {
      EXPECT_EQ(c.value.AsRoutine(), wait);
    }
  }
  EXPECT_EQ(std::any_cast<std::string>(YieldValue::Of(std::string("asset")).Value()), "asset");
}

TEST(Routine, YieldsEveryKindInOrderThenFinishes) {
  auto wait = std::make_shared<ConditionWait>([] { return true; });
  std::vector<int> trace;
  Routine routine = EveryKind(wait, &trace);

  ASSERT_TRUE(routine.MoveNext());
  EXPECT_TRUE(routine.Current().IsNone());

  ASSERT_TRUE(routine.MoveNext());
  EXPECT_EQ(routine.Current().AsNumber(), 0.0);

  ASSERT_TRUE(routine.MoveNext());
  EXPECT_EQ(routine.Current().AsNumber(), 1.5);

  ASSERT_TRUE(routine.MoveNext());
  ASSERT_TRUE(routine.Current().IsRoutine());
  EXPECT_TRUE(trace.empty()) << "a yielded routine must not have been started by its parent";

  ASSERT_TRUE(routine.MoveNext());
  ASSERT_TRUE(routine.Current().IsRoutine());
  EXPECT_EQ(routine.Current().AsRoutine(), wait);

  ASSERT_TRUE(routine.MoveNext());
  EXPECT_FALSE(routine.Current().IsNone());
  EXPECT_FALSE(routine.Current().IsRoutine());
  EXPECT_EQ(std::any_cast<std::string>(routine.Current().Value()), "asset");

  ASSERT_TRUE(routine.MoveNext());
  EXPECT_EQ(routine.Current().AsNumber(), 7.0);

  // Standing at the last yield is not yet done: the body has to be resumed once more to run off
  // its end.
  EXPECT_FALSE(routine.Done());
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(routine.Done());
  EXPECT_TRUE(routine.Current().IsNone());
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(routine.Current().IsNone());
}

Routine Parent(std::vector<int>* trace) {
  trace->push_back(0);
  co_yield Child(trace);
  trace->push_back(4);
}

TEST(Routine, NestedRoutineIsAdvancedByWhoeverHoldsIt) {
  std::vector<int> trace;
  Routine parent = Parent(&trace);
  ASSERT_TRUE(parent.MoveNext());
  RoutinePtr child = parent.Current().AsRoutine();
  ASSERT_NE(child, nullptr);

  ASSERT_TRUE(child->MoveNext());
  EXPECT_EQ(child->Current().AsNumber(), 10.0);
  ASSERT_TRUE(child->MoveNext());
  EXPECT_EQ(child->Current().AsNumber(), 20.0);
  EXPECT_FALSE(child->MoveNext());
  EXPECT_TRUE(child->Current().IsNone());
  EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3}));

  // Nothing makes the parent wait for its child. It resumes when its holder calls MoveNext, and 4
  // follows 3 only because this test ran the child to its end first.
  EXPECT_FALSE(parent.MoveNext());
  EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Adds one to resumes for each yield and one before the throw, so two yields give 3. With none,
// the very first MoveNext throws.
Routine ThrowsAfter(int yields, int* resumes) {
  for (int i = 0; i < yields; ++i) {
    ++*resumes;
    co_yield i;
  }
  ++*resumes;
  throw std::runtime_error("routine failed");
  ++*resumes;  // never reached; proves the body is not resumed past the throw
  co_yield nullptr;
}

TEST(Routine, ExceptionRethrowsOnceThenRoutineStaysFinished) {
  for (int yields : {0, 2}) {
    SCOPED_TRACE(yields);
    int resumes = 0;
    Routine routine = ThrowsAfter(yields, &resumes);
    for (int i = 0; i < yields; ++i) ASSERT_TRUE(routine.MoveNext());
    // After two yields the last value is 1. With none the routine has not started, so Current
    // holds no number.
    EXPECT_EQ(routine.Current().AsNumber(), yields > 0 ? std::optional<double>(yields - 1) : std::nullopt);

    try {
      routine.MoveNext();
      FAIL() << "expected the body's exception";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "routine failed");
    }
    EXPECT_TRUE(routine.Done());
    EXPECT_TRUE(routine.Current().IsNone());
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(routine.MoveNext());
      EXPECT_TRUE(routine.Current().IsNone());
    }
    EXPECT_EQ(resumes, yields + 1);
  }
}

TEST(Routine, StartsLazily) {
  bool started = false;
  // The flag is a parameter and not a capture because parameters are copied into the coroutine's
  // frame, while captures stay in the lambda object and would dangle if it went away first.
  auto body = [](bool* flag) -> Routine {
    *flag = true;
    co_return;
  };
  Routine routine = body(&started);
  EXPECT_FALSE(started);
  EXPECT_FALSE(routine.Done());
  EXPECT_TRUE(routine.Current().IsNone());
  // The body has no yield, so the first advance both starts and finishes it.
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(started);
  EXPECT_TRUE(routine.Done());
}

// The parameter enters the frame at the call, but local is built only once the body first runs.
// Two yields mean the third advance finishes the body.
Routine HoldsGuards([[maybe_unused]] Guard parameter, std::shared_ptr<int> localCounter) {
  Guard local(std::move(localCounter));
  co_yield nullptr;
  co_yield nullptr;
}

TEST(Routine, DestroyingFrameDestroysParametersAndLocals) {
  struct Case {
    const char* name;
    int advances;
    int expectedLocalDestroyed;
  };
  // Local destructions are 0 in the first case because the body never built the local. One advance
  // builds it, and destroying the suspended frame then tears it down.
  const Case cases[] = {
      {"never started: only the parameter exists", 0, 0},
      {"suspended mid-body", 1, 1},
      {"finished", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parameterDestroyed = std::make_shared<int>(0);
    auto localDestroyed = std::make_shared<int>(0);
    {
      Routine routine = HoldsGuards(Guard(parameterDestroyed), localDestroyed);
      for (int i = 0; i < c.advances; ++i) routine.MoveNext();
      // This holds even after three advances: the end of the body destroys the local, but the
      // parameter stays with the frame.
      EXPECT_EQ(*parameterDestroyed, 0) << "the frame's copy of the parameter lives until the frame goes";
    }
    EXPECT_EQ(*parameterDestroyed, 1);
    EXPECT_EQ(*localDestroyed, c.expectedLocalDestroyed);
  }
}

Routine YieldsGuardedChild(std::shared_ptr<int> childDestroyed) {
  // The child is a temporary of the yield expression, so no one but the parent keeps it alive.
  co_yield HoldsGuards(Guard(std::move(childDestroyed)), std::make_shared<int>(0));
}

TEST(Routine, DestroyingParentReleasesTheRoutineItYielded) {
  auto childDestroyed = std::make_shared<int>(0);
  {
    Routine parent = YieldsGuardedChild(childDestroyed);
    // Until this advance the child does not exist and the counter is just a parameter of the
    // parent.
    ASSERT_TRUE(parent.MoveNext());
    EXPECT_EQ(*childDestroyed, 0);
  }
  EXPECT_EQ(*childDestroyed, 1);
}

TEST(Routine, ResetThrows) {
  // The null trace is never dereferenced, because the body does not start.
  Routine routine = Child(nullptr);
  try {
    routine.Reset();
    FAIL() << "Reset must throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Routine cannot be reset");
  }
}

TEST(Routine, MoveTransfersTheFrame) {
  std::vector<int> trace;
  Routine first = Child(&trace);
  ASSERT_TRUE(first.MoveNext());

  Routine second = std::move(first);
  // A moved-from routine behaves like a finished one and can still be queried.
  EXPECT_TRUE(first.Done());
  EXPECT_FALSE(first.MoveNext());
  EXPECT_TRUE(first.Current().IsNone());
  EXPECT_EQ(second.Current().AsNumber(), 10.0);

  RoutinePtr shared = Routine::Share(std::move(second));
  EXPECT_TRUE(second.Done());
  // The frame kept its position through both moves, so it goes on to 20 and does not yield 10
  // again.
  ASSERT_TRUE(shared->MoveNext());
  EXPECT_EQ(shared->Current().AsNumber(), 20.0);

  // Assigning over a live routine destroys the frame it held.
  auto destroyed = std::make_shared<int>(0);
  Routine target = HoldsGuards(Guard(destroyed), std::make_shared<int>(0));
  target = Child(&trace);
  EXPECT_EQ(*destroyed, 1);
  EXPECT_FALSE(target.Done());
}

// Takes a pointer to a pointer because the routine does not exist yet when its argument is made.
// The test fills in the inner pointer before the first advance.
Routine AdvancesItself(std::shared_ptr<RoutinePtr> self) {
  (*self)->MoveNext();
  co_return;
}

TEST(Routine, AdvancingFromInsideItsOwnStepIsAnError) {
  auto self = std::make_shared<RoutinePtr>();
  *self = eng::MakeShared(AdvancesItself(self));
  // The error from the inner call leaves the body uncaught, so the outer call passes it on and the
  // routine counts as finished.
  EXPECT_THROW((*self)->MoveNext(), std::logic_error);
  EXPECT_FALSE((*self)->MoveNext());
  self->reset();  // breaks the cycle the frame's parameter holds
}

TEST(ConditionWait, BusyUntilPredicateHoldsTestingOncePerAdvance) {
  int calls = 0;
  // MoveNext returns the opposite of the predicate: calls 1 and 2 report busy, and call 3 ends the
  // wait.
  ConditionWait wait([&] { return ++calls >= 3; });
  EXPECT_EQ(calls, 0) << "constructing must not test the predicate";
  EXPECT_TRUE(wait.MoveNext());
  EXPECT_TRUE(wait.Current().IsNone());
  EXPECT_TRUE(wait.MoveNext());
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(wait.MoveNext());
  EXPECT_EQ(calls, 3);
  // Reset does not test the predicate. The next advance asks again, and a count of 4 still meets
  // the limit, so the wait ends at once.
  wait.Reset();
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(wait.MoveNext());
  EXPECT_EQ(calls, 4);
}

TEST(ConditionWait, RejectsEmptyPredicate) {
  EXPECT_THROW(ConditionWait(std::function<bool()>()), std::invalid_argument);
}

TEST(CustomWait, AdvanceReportsKeepWaiting) {
  Countdown wait(2);
  IRoutine& routine = wait;
  EXPECT_TRUE(routine.MoveNext());
  EXPECT_TRUE(routine.MoveNext());
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(routine.Current().IsNone());
}

}  // namespace
