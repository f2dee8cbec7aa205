/*
 * Checks how a method name and a target object are resolved to a registered member function, and
 * how persistent calls in a CallbackList use that lookup when invoked. The registered methods
 * append to the shared `heard` log, which tells a test which implementation ran. Registrations
 * last for the whole process, so the fixture makes the common ones once and clears the log before
 * each test.
 */
#include "engine/core/method_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/game_object.h"
#include "support/headless_fixture.h"

namespace {

using eng::CallbackList;
using eng::GameObject;
using eng::MethodRegistry;
using eng::PersistentCall;

std::vector<std::string> heard;

class Animal : public eng::Behaviour {
 public:
  void Breathe() { heard.push_back("Animal.Breathe"); }
  void Speak() { heard.push_back("Animal.Speak"); }
  void Sit() { heard.push_back("Animal.Sit"); }
};
class Dog : public Animal {
 public:
  // Not virtual, so this hides Animal::Speak instead of overriding it. The log therefore shows
  // which registration was chosen; virtual dispatch would blur that.
  void Speak() { heard.push_back("Dog.Speak"); }
  void Fetch() { heard.push_back("Dog.Fetch"); }
  void Sit() { heard.push_back("Dog.Sit"); }
};
class Puppy : public Dog {
 public:
  void Swap() { heard.push_back("Puppy.Swap first"); }
  void SwapAgain() { heard.push_back("Puppy.Swap second"); }
};
class Stone : public eng::Behaviour {
 public:
  // Shares a name with Animal::Speak but has no inheritance link to it, so a lookup by name alone
  // would pick a method of the wrong class.
  void Speak() { heard.push_back("Stone.Speak"); }
};

class MethodRegistryTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    heard.clear();
    // The initializer of a local static runs once per process, although gtest builds a new fixture
    // and calls SetUp for each test.
    static const bool registered = [] {
      // Both orders: the outcome must not depend on registration order.
      MethodRegistry::Register<Dog>("Speak", &Dog::Speak);
      MethodRegistry::Register<Animal>("Speak", &Animal::Speak);
      MethodRegistry::Register<Animal>("Sit", &Animal::Sit);
      MethodRegistry::Register<Dog>("Sit", &Dog::Sit);
      MethodRegistry::Register<Stone>("Speak", &Stone::Speak);
      MethodRegistry::Register<Animal>("Breathe", &Animal::Breathe);
      MethodRegistry::Register<Dog>("Fetch", &Dog::Fetch);
      // A base class method registered for a derived class is found for that class only.
      MethodRegistry::Register<Puppy>("Wag", &Animal::Breathe);
      return true;
    }();
    (void)registered;
  }

  template <class T>
  static T* Make() {
    return GameObject::Create("x")->AddComponent<T>();
  }
  // Goes through a one-entry list instead of asking the registry directly, so that a failed lookup
  // surfaces as the logged error the table test counts.
  static void Call(eng::Object* target, const std::string& method) {
    CallbackList<> list;
    list.AddPersistentCall(PersistentCall{target, method, {}});
    list.Invoke();
  }
};

TEST_F(MethodRegistryTest, LookupFollowsInheritanceAndPrefersTheMostDerivedClass) {
  struct Case {
    const char* label;
    eng::Object* target;
    const char* method;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"base registration for a derived target", Make<Puppy>(), "Breathe", {"Animal.Breathe"}},
      {"nearest base wins, registered first", Make<Puppy>(), "Speak", {"Dog.Speak"}},
      {"nearest base wins, registered last", Make<Puppy>(), "Sit", {"Dog.Sit"}},
      {"exact class wins", Make<Dog>(), "Speak", {"Dog.Speak"}},
      {"base target ignores the derived registration", Make<Animal>(), "Speak", {"Animal.Speak"}},
      {"unrelated class with the same name", Make<Stone>(), "Speak", {"Stone.Speak"}},
      {"derived-only method on a base target", Make<Animal>(), "Fetch", {}},
      {"derived-only method on an unrelated target", Make<Stone>(), "Fetch", {}},
      {"registered for a derived class through a base member", Make<Puppy>(), "Wag", {"Animal.Breathe"}},
      {"registered for a derived class, target is its base", Make<Dog>(), "Wag", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    heard.clear();
    // Errors from the previous row must go, or the count below would include them.
    ClearLogs();
    Call(c.target, c.method);
    EXPECT_EQ(heard, c.expected);
    // A name without a match runs nothing and logs exactly one error; a match logs none.
    EXPECT_EQ(Errors().size(), c.expected.empty() ? 1u : 0u);
  }
}

TEST_F(MethodRegistryTest, FindReturnsTheTargetCastToTheRegisteredClass) {
  Puppy* puppy = Make<Puppy>();
  const auto match = MethodRegistry::FindFixed("Speak", *puppy, eng::FixedArgument::Kind::None);
  ASSERT_NE(match.method, nullptr);
  // Puppy has no Speak of its own, so the nearest registered ancestor, Dog, is reported as the
  // owner even though Animal matches as well.
  EXPECT_EQ(match.method->owner, std::type_index(typeid(Dog)));
  EXPECT_EQ(match.self, static_cast<Dog*>(puppy));
  // The name alone is not enough: Speak is registered without parameters, so asking for an int
  // argument, fixed or dynamic, finds nothing.
  EXPECT_EQ(MethodRegistry::FindFixed("Speak", *puppy, eng::FixedArgument::Kind::Int).method, nullptr);
  EXPECT_EQ(MethodRegistry::FindDynamic("Speak", *puppy, typeid(void(int))).method, nullptr);
}

TEST_F(MethodRegistryTest, RegisteringAgainReplacesAndBoundListsNotice) {
  Puppy* puppy = Make<Puppy>();
  CallbackList<> list;
  // The call is added before "Swap" is registered, so the name cannot be settled at this point and
  // has to be looked up later.
  list.AddPersistentCall(PersistentCall{puppy, "Swap", {}});
  MethodRegistry::Register<Puppy>("Swap", &Puppy::Swap);
  list.Invoke();
  // The list has already run the old method. If it kept that binding, the second Invoke would log
  // "Puppy.Swap first" again.
  MethodRegistry::Register<Puppy>("Swap", &Puppy::SwapAgain);
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"Puppy.Swap first", "Puppy.Swap second"}));
}

}  // namespace
