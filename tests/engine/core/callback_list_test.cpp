/*
 * Checks how a CallbackList binds, orders and runs its calls. Probe is the receiver: its methods
 * are registered by name, and a method that runs normally appends a line such as "p.SetInt(8)" to
 * heard, so comparing one vector of strings shows what ran, in which order and with which values.
 * A PersistentCall names a target, a method and perhaps a fixed argument, while listeners are
 * plain functions added at run time. The fixture registers Probe before each test body, because
 * the lists look its methods up by name. Complaints about calls that cannot be bound are read back
 * through Errors().
 */
#include "engine/core/callback_list.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/headless_fixture.h"

namespace {

using eng::CallbackList;
using eng::FixedArgument;
using eng::GameObject;
using eng::PersistentCall;
using eng::Vector2;
using Kind = FixedArgument::Kind;

// The values are explicit and leave a gap, so an enum that arrived as a position instead of its
// number would show: Angry must be noted as SetMood(7), not SetMood(1).
enum class Mood { Calm = 1, Angry = 7 };

// Writes down every call it receives with its arguments.
class Probe : public eng::Behaviour {
 public:
  // Mutable because Report() is const and still has to write its line through Note().
  mutable std::vector<std::string> heard;
  // Runs inside Hook(), which lets a test change or destroy things while a list is in the middle
  // of an Invoke. When it is empty, Hook() just notes itself.
  std::function<void()> onHook;

  void Ping() { Note("Ping()"); }
  void SetInt(int v) { Note(fmt::format("SetInt({})", v)); }
  // fmt prints the shortest text that reads back as the same float, so 2.5f becomes "2.5" and 2.0f
  // becomes "2" without a decimal point.
  void SetFloat(float v) { Note(fmt::format("SetFloat({})", v)); }
  void SetBool(bool v) { Note(fmt::format("SetBool({})", v)); }
  // Takes a const reference where SetTextValue takes a copy; the same string argument has to bind
  // to both forms.
  void SetTextRef(const std::string& s) { Note("SetTextRef(" + s + ")"); }
  void SetTextValue(std::string s) { Note("SetTextValue(" + s + ")"); }
  void SetMood(Mood m) { Note(fmt::format("SetMood({})", static_cast<int>(m))); }
  void SetVector(Vector2 v) { Note("SetVector" + v.ToString()); }
  void SetVectorRef(const Vector2& v) { Note("SetVectorRef" + v.ToString()); }
  // Null is an expected argument here, so it is noted as "null" before p->name() could be called
  // on it.
  void Follow(Probe* p) { Note("Follow(" + (p ? p->name() : std::string("null")) + ")"); }
  void Report() const { Note("Report()"); }
  void Hit(int damage, float force) { Note(fmt::format("Hit({}, {})", damage, force)); }
  void Toggle() { Note("Toggle()"); }
  // Shares the registered name "Toggle" with Toggle(). Its different text tells the tests which of
  // the two shapes was chosen.
  void ToggleBy(int v) { Note(fmt::format("ToggleBy({})", v)); }
  // Throws before anything is noted, so running it leaves heard as it was.
  void Boom() { throw std::runtime_error("boom"); }
  // Notes itself before calling onHook, so whatever the hook sets off is listed after "Hook()".
  // The expected order in the nested Invoke test depends on this.
  void Hook() {
    Note("Hook()");
    if (onHook) onHook();
  }

 private:
  // The name in front separates several probes in one test: Ping() on the probe "a" is noted as
  // "a.Ping()".
  void Note(std::string text) const { heard.push_back(name() + "." + std::move(text)); }
};

// A component owning a list, as buttons do.
class Clicker : public eng::Behaviour {
 public:
  CallbackList<> onClick;
};

// The registrations sit in the initializer of a function-local static, so they run once per
// process although the fixture calls this before each test. Outside it, each further test would
// register the same names again.
void RegisterProbe() {
  static const bool registered = [] {
    using R = eng::MethodRegistry;
    R::Register<Probe>("Ping", &Probe::Ping);
    R::Register<Probe>("SetInt", &Probe::SetInt);
    R::Register<Probe>("SetFloat", &Probe::SetFloat);
    R::Register<Probe>("SetBool", &Probe::SetBool);
    R::Register<Probe>("SetTextRef", &Probe::SetTextRef);
    R::Register<Probe>("SetTextValue", &Probe::SetTextValue);
    R::Register<Probe>("SetMood", &Probe::SetMood);
    R::Register<Probe>("SetVector", &Probe::SetVector);
    R::Register<Probe>("SetVectorRef", &Probe::SetVectorRef);
    R::Register<Probe>("Follow", &Probe::Follow);
    R::Register<Probe>("Report", &Probe::Report);
    R::Register<Probe>("Hit", &Probe::Hit);
    // One name, two shapes: the list's arguments decide which one a call without fixed argument takes.
    R::Register<Probe>("Toggle", &Probe::Toggle);
    // The overload goes in under the other method's name, so a lookup of "Toggle" finds two
    // candidates with different parameters.
    R::Register<Probe>("Toggle", &Probe::ToggleBy);
    R::Register<Probe>("Boom", &Probe::Boom);
    R::Register<Probe>("Hook", &Probe::Hook);
    return true;
  }();
  (void)registered;
}

// This helper and those below set the kind together with the field that carries its value. Setting
// just one of the two would describe a different argument.
FixedArgument IntArg(int v) {
  FixedArgument a;
  a.kind = Kind::Int;
  a.intValue = v;
  return a;
}
// An enum travels in intValue like an int, so only the kind differs. EnumArg(7) is IntArg(7)
// relabelled.
FixedArgument EnumArg(int v) {
  FixedArgument a = IntArg(v);
  a.kind = Kind::Enum;
  return a;
}
FixedArgument FloatArg(float v) {
  FixedArgument a;
  a.kind = Kind::Float;
  a.floatValue = v;
  return a;
}
FixedArgument BoolArg(bool v) {
  FixedArgument a;
  a.kind = Kind::Bool;
  a.boolValue = v;
  return a;
}
FixedArgument StringArg(std::string v) {
  FixedArgument a;
  a.kind = Kind::String;
  a.stringValue = std::move(v);
  return a;
}
FixedArgument VectorArg(Vector2 v) {
  FixedArgument a;
  a.kind = Kind::Vector2;
  a.vectorValue = v;
  return a;
}
// A null object still gives an argument of kind Object. That is not the same as having no fixed
// argument: the method is called and receives null.
FixedArgument ObjectArg(eng::Object* object) {
  FixedArgument a;
  a.kind = Kind::Object;
  a.objectValue = object;
  return a;
}

// Leaving out the argument passes a default FixedArgument, which stands for "nothing fixed": the
// method then gets the Invoke arguments, or none if it takes none.
PersistentCall Call(eng::Object* target, std::string method, FixedArgument argument = {}) {
  return PersistentCall{target, std::move(method), std::move(argument)};
}

class CallbackListTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterProbe();
  }
  // The name given to the object is the one Probe notes in front of its calls, so MakeProbe("p")
  // leads to lines starting with "p.".
  static Probe* MakeProbe(const std::string& name) { return GameObject::Create(name)->AddComponent<Probe>(); }
};

// ---------------------------------------------------------------- binding

TEST_F(CallbackListTest, EachFixedArgumentKindReachesItsMethodWithItsValue) {
  struct Case {
    const char* method;
    FixedArgument argument;
    const char* expected;
  };
  // Besides the plain matches, the rows cross Int and Enum over: an int of 1 reaches the Mood
  // parameter and an enum value of 3 reaches the int parameter. The empty string must arrive as an
  // empty string, not count as a missing argument.
  const Case cases[] = {
      {"Ping", {}, "p.Ping()"},
      {"SetInt", IntArg(-42), "p.SetInt(-42)"},
      {"SetFloat", FloatArg(2.5f), "p.SetFloat(2.5)"},
      {"SetBool", BoolArg(true), "p.SetBool(true)"},
      {"SetBool", BoolArg(false), "p.SetBool(false)"},
      {"SetTextRef", StringArg("hello world"), "p.SetTextRef(hello world)"},
      {"SetTextValue", StringArg(""), "p.SetTextValue()"},
      {"SetMood", EnumArg(7), "p.SetMood(7)"},
      {"SetMood", IntArg(1), "p.SetMood(1)"},
      {"SetInt", EnumArg(3), "p.SetInt(3)"},
      {"SetVector", VectorArg({1.5f, -2.0f}), "p.SetVector(1.50, -2.00)"},
      {"SetVectorRef", VectorArg({0.25f, 4.0f}), "p.SetVectorRef(0.25, 4.00)"},
      {"Report", {}, "p.Report()"},
  };
  Probe* probe = MakeProbe("p");
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", c.method, eng::FixedArgumentKindName(c.argument.kind)));
    // One probe serves all rows, so the notes of the row before have to go first.
    probe->heard.clear();
    CallbackList<> list;
    list.AddPersistentCall(Call(probe, c.method, c.argument));
    list.Invoke();
    EXPECT_EQ(probe->heard, std::vector<std::string>{c.expected});
  }
  // Checked once after the loop, so an error logged by any of the rows fails the test.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CallbackListTest, ObjectArgumentArrivesAsTheParameterTypeOrNull) {
  // The ways an object argument can be filled. Just the first is a live Probe; the others have to
  // reach Follow() as null instead of stopping the call.
  enum class Given { OtherProbe, ObjectOfAnotherType, DestroyedProbe, Nothing };
  struct Case {
    Given given;
    const char* expected;
  };
  const Case cases[] = {
      {Given::OtherProbe, "p.Follow(other)"},
      {Given::ObjectOfAnotherType, "p.Follow(null)"},
      {Given::DestroyedProbe, "p.Follow(null)"},
      {Given::Nothing, "p.Follow(null)"},
  };
  Probe* probe = MakeProbe("p");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.given));
    // Stays null for Given::Nothing, whose case in the switch assigns nothing.
    eng::Object* argument = nullptr;
    switch (c.given) {
      case Given::OtherProbe: argument = MakeProbe("other"); break;
      // A GameObject is an eng::Object but not a Probe, so it cannot be passed as Probe* and null
      // has to take its place.
      case Given::ObjectOfAnotherType: argument = GameObject::Create("plain"); break;
      case Given::DestroyedProbe: argument = MakeProbe("gone"); break;
      case Given::Nothing: break;
    }
    CallbackList<> list;
    list.AddPersistentCall(Call(probe, "Follow", ObjectArg(argument)));
    // Destroyed after the call was added, so the list was given a live object and must notice by
    // itself that it is gone. The cast is valid because this case made the argument with
    // MakeProbe.
    if (c.given == Given::DestroyedProbe) eng::DestroyImmediate(static_cast<Probe*>(argument)->gameObject());
    probe->heard.clear();
    list.Invoke();
    EXPECT_EQ(probe->heard, std::vector<std::string>{c.expected});
  }
}

TEST_F(CallbackListTest, CallWithoutFixedArgumentGetsTheInvokeArguments) {
  Probe* probe = MakeProbe("p");
  CallbackList<int, float> hits;
  hits.AddPersistentCall(Call(probe, "Hit"));
  hits.Invoke(3, 1.5f);

  // Parameters taken by value or by const reference both match a list of const references.
  CallbackList<const std::string&> texts;
  texts.AddPersistentCall(Call(probe, "SetTextRef"));
  texts.AddPersistentCall(Call(probe, "SetTextValue"));
  // The literal becomes a temporary std::string that lives until the end of this statement, which
  // covers the whole Invoke.
  texts.Invoke("typed");

  // A fixed argument wins over the Invoke argument even when the method could take either.
  CallbackList<float> speeds;
  // The same method is listed with and without a fixed value, and a single Invoke(9.5f) must give
  // "SetFloat(2)" for the first and "SetFloat(9.5)" for the second.
  speeds.AddPersistentCall(Call(probe, "SetFloat", FloatArg(2.0f)));
  speeds.AddPersistentCall(Call(probe, "SetFloat"));
  speeds.Invoke(9.5f);

  EXPECT_EQ(probe->heard, (std::vector<std::string>{"p.Hit(3, 1.5)", "p.SetTextRef(typed)", "p.SetTextValue(typed)",
                                                    "p.SetFloat(2)", "p.SetFloat(9.5)"}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CallbackListTest, ListArgumentsChooseBetweenShapesOfOneName) {
  Probe* probe = MakeProbe("p");
  CallbackList<int> ints;
  ints.AddPersistentCall(Call(probe, "Toggle"));
  // The fixed int selects the int shape too, but with its own value: Invoke(5) gives ToggleBy(5)
  // for the entry above and ToggleBy(9) for this one.
  ints.AddPersistentCall(Call(probe, "Toggle", IntArg(9)));
  ints.Invoke(5);
  CallbackList<float> floats;  // no Toggle(float): falls back to Toggle()
  floats.AddPersistentCall(Call(probe, "Toggle"));
  floats.Invoke(1.0f);
  // With no Invoke arguments and nothing fixed, the shape without parameters is the match.
  CallbackList<> plain;
  plain.AddPersistentCall(Call(probe, "Toggle"));
  plain.Invoke();
  EXPECT_EQ(probe->heard,
            (std::vector<std::string>{"p.ToggleBy(5)", "p.ToggleBy(9)", "p.Toggle()", "p.Toggle()"}));
}

TEST_F(CallbackListTest, UnboundCallsLogOncePerInvokeAndTheOthersStillRun) {
  Probe* probe = MakeProbe("p");
  CallbackList<bool> list;
  // Three different ways to miss, followed by a call that binds. Ping() takes no parameters and so
  // still runs in a list of bool, while SetInt(int) does not accept the bool.
  list.AddPersistentCall(Call(probe, "Nope"));
  list.AddPersistentCall(Call(probe, "SetInt", BoolArg(true)));  // no SetInt(bool)
  list.AddPersistentCall(Call(probe, "SetInt"));                 // no SetInt(bool), no SetInt()
  list.AddPersistentCall(Call(probe, "Ping"));
  list.Invoke(true);
  // The second Invoke must log the same three messages again, so a failed lookup is reported each
  // time and not just the first. That makes six errors and two Ping() notes.
  list.Invoke(false);
  // The messages contain the target's ToString(), so the expected text is built from the same call
  // instead of being written out.
  const std::string on = probe->ToString();
  const std::vector<std::string> once = {"Method 'Nope' not found on " + on,
                                         "Method 'SetInt' not found on " + on + " for argument kind 'bool'",
                                         "Method 'SetInt' not found on " + on};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Errors(), twice);
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"p.Ping()", "p.Ping()"}));
}

TEST_F(CallbackListTest, EditedCallsAreBoundAfresh) {
  Probe* a = MakeProbe("a");
  Probe* b = MakeProbe("b");
  CallbackList<> list;
  list.AddPersistentCall(Call(a, "Ping"));
  // Invoked before the edits, so the entry has already been used as Ping on a. Anything the list
  // kept from that run must not survive the changes below.
  list.Invoke();
  list.persistentCalls()[0].method = "SetInt";
  list.persistentCalls()[0].argument = IntArg(4);
  list.Invoke();
  // Only the target changes here; method and argument stay, so the same SetInt(4) must now be
  // noted by b and no longer by a.
  list.persistentCalls()[0].target = b;
  list.Invoke();
  // For a moment the entry pairs SetInt with a bool. No Invoke happens until the method has
  // changed as well, so the mismatch is never looked up.
  list.persistentCalls()[0].argument = BoolArg(true);
  list.persistentCalls()[0].method = "SetBool";
  list.Invoke();
  EXPECT_EQ(a->heard, (std::vector<std::string>{"a.Ping()", "a.SetInt(4)"}));
  EXPECT_EQ(b->heard, (std::vector<std::string>{"b.SetInt(4)", "b.SetBool(true)"}));
}

// ---------------------------------------------------------------- skipping

TEST_F(CallbackListTest, EmptyOrDestroyedTargetsAndEmptyMethodsAreSkippedSilently) {
  Probe* survivor = MakeProbe("survivor");
  Probe* destroyed = MakeProbe("destroyed");
  Probe* killedMidway = MakeProbe("killedMidway");
  // Destroys a target whose entry comes later in the same Invoke. The list therefore has to check
  // a target when its turn comes, not just at the start.
  survivor->onHook = [killedMidway] { eng::DestroyImmediate(killedMidway->gameObject()); };
  CallbackList<> list;
  list.AddPersistentCall(Call(nullptr, "Ping"));
  list.AddPersistentCall(Call(destroyed, "Ping"));
  list.AddPersistentCall(Call(survivor, ""));
  list.AddPersistentCall(Call(survivor, "Hook"));
  list.AddPersistentCall(Call(killedMidway, "Ping"));
  list.AddPersistentCall(Call(survivor, "Ping"));
  // Done after the entry was added, so the list holds a target that was alive when it was given.
  eng::DestroyImmediate(destroyed->gameObject());
  list.Invoke();
  EXPECT_EQ(survivor->heard, (std::vector<std::string>{"survivor.Hook()", "survivor.Ping()"}));
  EXPECT_TRUE(Errors().empty());
  // Six entries were added and two ran. The other four were passed over without being removed.
  EXPECT_EQ(list.GetPersistentEventCount(), 6u) << "skipped entries stay in the list";
}

// ---------------------------------------------------------------- order, listeners and snapshots

TEST_F(CallbackListTest, PersistentCallsRunFirstThenListenersInTheOrderAdded) {
  Probe* probe = MakeProbe("p");
  CallbackList<int> list;
  // The listeners write into the probe's own vector, so persistent calls and listeners end up in
  // one sequence that shows their order.
  std::vector<std::string>& heard = probe->heard;
  // Added before any persistent call, yet expected after both of them: the two groups keep their
  // own order, and mixing the additions does not mix the runs.
  list.AddListener([&](int v) { heard.push_back(fmt::format("first({})", v)); });
  list.AddPersistentCall(Call(probe, "SetInt"));
  list.AddListener([&](int v) { heard.push_back(fmt::format("second({})", v)); });
  list.AddPersistentCall(Call(probe, "Ping"));
  list.Invoke(8);
  EXPECT_EQ(heard, (std::vector<std::string>{"p.SetInt(8)", "p.Ping()", "first(8)", "second(8)"}));
}

TEST_F(CallbackListTest, ListenerChangesDuringInvokeApplyFromTheNextInvoke) {
  CallbackList<> list;
  std::vector<std::string> heard;
  // Declared before the first listener because that listener captures it by reference. It gets its
  // real value below, before Invoke reads it.
  CallbackList<>::ListenerId doomed = 0;
  bool addedLate = false;
  list.AddListener([&] {
    heard.push_back("first");
    list.RemoveListener(doomed);
    // Without this flag each Invoke would add another "late" listener.
    if (!addedLate) {
      addedLate = true;
      list.AddListener([&] { heard.push_back("late"); });
    }
  });
  doomed = list.AddListener([&] { heard.push_back("doomed"); });
  list.Invoke();
  // The removed listener still runs and the added one does not yet, because this Invoke works on
  // the listeners it started with. The next one gives "first", "late".
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "doomed"}));
  heard.clear();
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(CallbackListTest, PersistentCallAddedDuringInvokeRunsFromTheNextInvoke) {
  Probe* probe = MakeProbe("p");
  CallbackList<> list;
  list.AddPersistentCall(Call(probe, "Hook"));
  probe->onHook = [&] {
    list.AddPersistentCall(Call(probe, "Ping"));
    // The hook clears itself, so the second Invoke runs Hook() without adding another Ping. The
    // three notes are one Hook from the first Invoke and Hook, Ping from the second.
    probe->onHook = nullptr;
  };
  list.Invoke();
  EXPECT_EQ(probe->heard, std::vector<std::string>{"p.Hook()"});
  list.Invoke();
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"p.Hook()", "p.Hook()", "p.Ping()"}));
}

TEST_F(CallbackListTest, NestedInvokeOfTheSameListRunsInsideTheCall) {
  Probe* probe = MakeProbe("p");
  CallbackList<> list;
  list.AddPersistentCall(Call(probe, "Hook"));
  list.AddPersistentCall(Call(probe, "Ping"));
  int depth = 0;
  probe->onHook = [&] {
    // Only the first Hook() goes in again; without the counter the recursion would not end. The
    // outer Hook is noted, the inner Invoke gives Hook and Ping, then the outer one continues with
    // its own Ping.
    if (depth++ == 0) list.Invoke();
  };
  list.Invoke();
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"p.Hook()", "p.Hook()", "p.Ping()", "p.Ping()"}));
}

TEST_F(CallbackListTest, InvokeSurvivesTheListsOwnerBeingDestroyedByACall) {
  Probe* probe = MakeProbe("p");
  auto* clicker = GameObject::Create("button")->AddComponent<Clicker>();
  clicker->onClick.AddPersistentCall(Call(probe, "Hook"));
  clicker->onClick.AddPersistentCall(Call(probe, "Ping"));
  bool listenerRan = false;
  clicker->onClick.AddListener([&] { listenerRan = true; });
  // The list is a member of the component being destroyed, so its storage goes while its Invoke is
  // still running. The remaining call and the listener must run all the same, which means Invoke
  // cannot go on reading the list.
  probe->onHook = [clicker] { eng::DestroyImmediate(clicker->gameObject()); };
  clicker->onClick.Invoke();
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"p.Hook()", "p.Ping()"}));
  EXPECT_TRUE(listenerRan);
}

TEST_F(CallbackListTest, RemovingListenersLeavesPersistentCalls) {
  Probe* probe = MakeProbe("p");
  CallbackList<> list;
  list.AddPersistentCall(Call(probe, "Ping"));
  int a = 0, b = 0;
  const auto idA = list.AddListener([&] { ++a; });
  list.AddListener([&] { ++b; });
  list.RemoveListener(idA);
  // Removing an id twice, or one that was never handed out, has to change nothing; the other
  // listener still runs once below.
  list.RemoveListener(idA);
  list.RemoveListener(12345);
  list.Invoke();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  // Clears the listeners only: b stays at 1 after the next Invoke, while Ping is noted a second
  // time.
  list.RemoveAllListeners();
  list.Invoke();
  EXPECT_EQ(b, 1);
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"p.Ping()", "p.Ping()"}));
  // An empty function is refused when it is added, so the mistake shows at its source and not
  // during a later Invoke.
  EXPECT_THROW(list.AddListener(nullptr), std::invalid_argument);
}

TEST_F(CallbackListTest, ExceptionsFromTargetsAndListenersEndTheInvoke) {
  Probe* probe = MakeProbe("p");
  int listenerCalls = 0;
  CallbackList<> fromTarget;
  fromTarget.AddPersistentCall(Call(probe, "Boom"));
  fromTarget.AddPersistentCall(Call(probe, "Ping"));
  fromTarget.AddListener([&] { ++listenerCalls; });
  // The exception passes through to the caller, and neither the Ping after Boom nor the listener
  // runs. This differs from a call that cannot be bound, which is logged and passed over.
  EXPECT_THROW(fromTarget.Invoke(), std::runtime_error);

  CallbackList<> fromListener;
  fromListener.AddListener([] { throw std::logic_error("listener failed"); });
  fromListener.AddListener([&] { ++listenerCalls; });
  EXPECT_THROW(fromListener.Invoke(), std::logic_error);

  EXPECT_TRUE(probe->heard.empty());
  EXPECT_EQ(listenerCalls, 0);
  EXPECT_TRUE(Errors().empty()) << "nothing is caught or logged here";
}

TEST_F(CallbackListTest, CopiesAreIndependent) {
  Probe* a = MakeProbe("a");
  Probe* b = MakeProbe("b");
  CallbackList<> original;
  original.AddPersistentCall(Call(a, "Ping"));
  // Invoked before copying, so the copy is taken from a list that has already run. It must still
  // follow its own edited target and not call a.
  original.Invoke();
  CallbackList<> copy = original;
  copy.persistentCalls()[0].target = b;
  copy.AddPersistentCall(Call(b, "Report"));
  // Running both shows that neither sees the other's edits: a is pinged by the original alone,
  // twice in total, and b gets Ping and Report from the copy.
  original.Invoke();
  copy.Invoke();
  EXPECT_EQ(original.GetPersistentEventCount(), 1u);
  EXPECT_EQ(a->heard, (std::vector<std::string>{"a.Ping()", "a.Ping()"}));
  EXPECT_EQ(b->heard, (std::vector<std::string>{"b.Ping()", "b.Report()"}));
}

}  // namespace
