/*
 * Checks Delegate, a list of handlers compared by identity, and Event, which is subscribed to with
 * such delegates and raised with Invoke. A handler's identity is a bound object with its method, a
 * free function, or a token address passed beside a callable; removal and equality work on that
 * identity and not on the callable's body. Most expectations are short texts: handlers append to a
 * string or a log, and the result shows who ran and in which order. Several tests change a
 * delegate or event from inside one of its handlers, where the running call must keep the list it
 * started with.
 */
#include "engine/core/delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using eng::Delegate;
using eng::Event;

// Handlers named by letters: each one's token is its letter's slot, and calling it appends the
// letter, so an invocation spells out the list.
class Letters {
 public:
  // Builds the list from left to right, starting with an empty delegate, so "" gives an empty one.
  // The letters must be 'A' to 'Z', since 'C' - 'A' = 2 is used as an index into the 26 tokens.
  // The handlers keep a pointer to this object, which has to outlive the delegates.
  Delegate<> Of(const std::string& letters) {
    Delegate<> result;
    for (char letter : letters) {
      const int slot = letter - 'A';
      // A repeated letter reuses the same token address, so two separately built "A" handlers are
      // equal although each has its own lambda. Removal by letters.Of("A") depends on that.
      result += Delegate<>(&tokens_[slot], [this, letter] { called += letter; });
    }
    return result;
  }
  // Clears the text first, so each run reports only its own calls. Running an empty delegate is
  // allowed and gives "".
  std::string Run(const Delegate<>& d) {
    called.clear();
    d();
    return called;
  }
  // Public so that handlers not built by Of() can write into the same text.
  std::string called;

 private:
  // Only the addresses of these elements matter, as identities; their contents are not read.
  char tokens_[26] = {};
};

TEST(Delegate, CombineAndRemove) {
  struct Case {
    const char* list;
    const char* removed;
    const char* expected;
  };
  // Removal takes the last contiguous run that matches the whole removed list, or nothing. For
  // "ABCAB" minus "AB" the run at position 3 goes and "ABC" stays; for "ABA" minus "BA" the run
  // starts at position 1 and "A" stays.
  const Case cases[] = {
      {"", "", ""},
      {"", "A", ""},
      {"A", "", "A"},
      {"A", "A", ""},
      {"ABC", "D", "ABC"},
      {"ABCA", "A", "ABC"},      // the most recently added A goes
      {"AAA", "A", "AA"},
      {"ABCB", "B", "ABC"},
      {"ABAB", "AB", "AB"},      // the last occurrence of the run
      {"ABCAB", "AB", "ABC"},
      {"ABA", "BA", "A"},
      {"ABC", "AC", "ABC"},      // not contiguous: nothing removed
      {"ABC", "CB", "ABC"},      // wrong order: nothing removed
      {"ABC", "ABC", ""},
      {"AB", "ABC", "AB"},       // longer than the list
      {"ABCD", "BC", "AD"},
  };
  Letters letters;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " - " + c.removed);
    const Delegate<> list = letters.Of(c.list);
    const Delegate<> result = list - letters.Of(c.removed);
    EXPECT_EQ(letters.Run(result), c.expected);
    EXPECT_EQ(result.Count(), std::string(c.expected).size());
    // A delegate converts to true exactly when it holds a handler, so the expected text being
    // non-empty gives the expected value.
    EXPECT_EQ(static_cast<bool>(result), *c.expected != '\0');
    EXPECT_TRUE(result == letters.Of(c.expected));

    Delegate<> assigned = list;
    // The assigning form must agree with the operator that makes a new delegate. It works on a
    // copy because list is compared with its original text below.
    assigned -= letters.Of(c.removed);
    EXPECT_TRUE(assigned == result);
    EXPECT_EQ(letters.Run(list), c.list) << "removing makes a new list; the original is unchanged";
  }
}

TEST(Delegate, CombineAppendsInOrderAndLeavesCopiesAlone) {
  Letters letters;
  Delegate<> d = letters.Of("AB");
  const Delegate<> copy = d;
  // The copy was taken before this line and must stay "AB": appending may not change handlers that
  // another delegate shares.
  d += letters.Of("CA");
  EXPECT_EQ(letters.Run(d), "ABCA");
  EXPECT_EQ(letters.Run(copy), "AB");
  EXPECT_EQ(letters.Run(letters.Of("B") + letters.Of("A")), "BA");
  // An empty delegate on either side of + adds nothing.
  EXPECT_EQ(letters.Run(Delegate<>() + letters.Of("A") + Delegate<>()), "A");
}

struct Target {
  void F(int value) { log->push_back(name + ".F" + std::to_string(value)); }
  void G(int value) { log->push_back(name + ".G" + std::to_string(value)); }
  void H(int value) const { log->push_back(name + ".H" + std::to_string(value)); }
  std::string name;
  // Not owned. The log has to outlive every call made through a delegate bound to this object.
  std::vector<std::string>* log;
};

struct DerivedTarget : Target {
  void K(int value) { log->push_back(name + ".K" + std::to_string(value)); }
};

// Free functions have no object to hold a log, so they reach it through this pointer. It must be
// set before one of them is called.
std::vector<std::string>* g_freeLog = nullptr;
void FreeOne(int value) { g_freeLog->push_back("free1:" + std::to_string(value)); }
void FreeTwo(int value) { g_freeLog->push_back("free2:" + std::to_string(value)); }

TEST(Delegate, EqualityComparesBoundObjectAndFunction) {
  std::vector<std::string> log;
  Target a{"a", &log};
  Target b{"b", &log};
  DerivedTarget d;
  d.name = "d";
  d.log = &log;
  const Target& constA = a;
  using D = Delegate<int>;
  const auto lambda = [](int) {};

  struct Case {
    const char* name;
    D lhs;
    D rhs;
    bool equal;
  };
  // These delegates are compared but never called, so the free functions do not touch their unset
  // log. With a token, the lambda plays no part: two different lambdas with token &a are equal,
  // while one lambda under two tokens is not. A token that is also a bound object still does not
  // equal that object's method.
  const Case cases[] = {
      {"same object and method", D::Bind(&a, &Target::F), D::Bind(&a, &Target::F), true},
      {"other object", D::Bind(&a, &Target::F), D::Bind(&b, &Target::F), false},
      {"other method", D::Bind(&a, &Target::F), D::Bind(&a, &Target::G), false},
      {"const method through const and plain pointers", D::Bind(&constA, &Target::H), D::Bind(&a, &Target::H),
       true},
      {"base method on derived object", D::Bind(&d, &Target::F), D::Bind(&d, &Target::F), true},
      {"derived method vs base method", D::Bind(&d, &DerivedTarget::K), D::Bind(&d, &Target::F), false},
      {"same free function", D::FromFunction(&FreeOne), D::FromFunction(&FreeOne), true},
      {"other free function", D::FromFunction(&FreeOne), D::FromFunction(&FreeTwo), false},
      {"same token, different lambdas", D(&a, lambda), D(&a, [](int) {}), true},
      {"other token, same lambda", D(&a, lambda), D(&b, lambda), false},
      {"token equal to an object bound to a method", D(&a, lambda), D::Bind(&a, &Target::F), false},
      {"empty delegates", D(), D(), true},
      {"empty vs one", D(), D::Bind(&a, &Target::F), false},
      {"same list", D::Bind(&a, &Target::F) + D::Bind(&b, &Target::G),
       D::Bind(&a, &Target::F) + D::Bind(&b, &Target::G), true},
      {"same entries, other order", D::Bind(&a, &Target::F) + D::Bind(&b, &Target::G),
       D::Bind(&b, &Target::G) + D::Bind(&a, &Target::F), false},
      {"prefix", D::Bind(&a, &Target::F) + D::Bind(&b, &Target::G), D::Bind(&a, &Target::F), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared from both sides and with !=, so the result cannot depend on which delegate comes
    // first.
    EXPECT_EQ(c.lhs == c.rhs, c.equal);
    EXPECT_EQ(c.rhs == c.lhs, c.equal);
    EXPECT_EQ(c.lhs != c.rhs, !c.equal);
  }
}

TEST(Delegate, InvokesBoundMembersAndFunctionsWithTheArguments) {
  std::vector<std::string> log;
  g_freeLog = &log;
  Target a{"a", &log};
  DerivedTarget d;
  d.name = "d";
  d.log = &log;
  using D = Delegate<int>;
  const D handlers = D::Bind(&a, &Target::F) + D::Bind(&a, &Target::H) + D::Bind(&d, &Target::G) +
                     D::Bind(&d, &DerivedTarget::K) + D::FromFunction(&FreeOne);
  handlers(3);
  handlers.Invoke(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a.F3", "a.H3", "d.G3", "d.K3", "free1:3", "a.F4", "a.H4", "d.G4",
                                           "d.K4", "free1:4"}));
  // The log is a local of this test, so the global pointer must not keep its address.
  g_freeLog = nullptr;
}

TEST(Delegate, RemovingABoundHandlerTakesTheLastEqualOne) {
  std::vector<std::string> log;
  Target a{"a", &log};
  Target b{"b", &log};
  using D = Delegate<int>;
  D handlers = D::Bind(&a, &Target::F) + D::Bind(&b, &Target::F) + D::Bind(&a, &Target::F);
  // The expected order shows which of the equal entries went: dropping the last leaves a.F1, b.F1,
  // while dropping the first would leave b.F1, a.F1.
  handlers -= D::Bind(&a, &Target::F);
  handlers -= D::Bind(&a, &Target::G);  // never added: no change
  handlers(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.F1", "b.F1"}));
}

TEST(Delegate, EveryHandlerReceivesItsOwnCopyOfByValueArguments) {
  std::vector<std::string> seen;
  using D = Delegate<std::string>;
  // The handler moves out of its parameter. If both handlers shared one string, the second could
  // find it already emptied, so each needs a copy of its own.
  const auto record = [&](std::string text) { seen.push_back(std::move(text)); };
  const D handlers = D(&seen, record) + D(&record, record);
  handlers(std::string("payload"));
  EXPECT_EQ(seen, (std::vector<std::string>{"payload", "payload"}));
}

TEST(Delegate, ReferenceArgumentsReachTheHandlers) {
  int total = 0;
  using D = Delegate<int&>;
  const auto addOne = [](int& value) { ++value; };
  const D handlers = D(&total, addOne) + D(&addOne, addOne);
  // Both handlers change the caller's variable itself, taking it from 0 to 1 to 2. Working on
  // copies would leave it at 0.
  handlers(total);
  EXPECT_EQ(total, 2);
}

TEST(Delegate, ReassigningDuringInvokeDoesNotChangeThatInvoke) {
  Letters letters;
  Delegate<> d;
  const char tokenX = 0;
  // X removes B and adds C to the very delegate being invoked.
  const Delegate<> x(&tokenX, [&] {
    letters.called += 'X';
    // In the first run B still executes because the call in progress keeps A, X, B, while d itself
    // becomes A, X, C. In the second run there is no B to remove and another C is added, so "AXC"
    // is heard and d ends as A, X, C, C.
    d -= letters.Of("B");
    d += letters.Of("C");
  });
  d = letters.Of("A") + x + letters.Of("B");
  EXPECT_EQ(letters.Run(d), "AXB");
  EXPECT_EQ(letters.Run(d), "AXC");
  EXPECT_TRUE(d == letters.Of("A") + x + letters.Of("CC"));
}

TEST(Delegate, HandlerExceptionPropagatesAndStopsTheInvoke) {
  Letters letters;
  const char token = 0;
  const Delegate<> thrower(&token, [] { throw std::runtime_error("handler failed"); });
  const Delegate<> d = letters.Of("A") + thrower + letters.Of("B");
  // Cleared by hand because d is called directly and not through Run(), which would do it.
  letters.called.clear();
  EXPECT_THROW(d(), std::runtime_error);
  EXPECT_EQ(letters.called, "A");
}

TEST(Delegate, RejectsMissingTargets) {
  using D = Delegate<int>;
  Target* none = nullptr;
  // The null log is harmless because no delegate bound to this object is ever called here.
  Target a{"a", nullptr};
  EXPECT_THROW(D::Bind(none, &Target::F), std::invalid_argument);
  // The cast gives the null pointer a member function type, which a bare nullptr lacks.
  EXPECT_THROW(D::Bind(&a, static_cast<void (Target::*)(int)>(nullptr)), std::invalid_argument);
  EXPECT_THROW(D::FromFunction(nullptr), std::invalid_argument);
  EXPECT_THROW(D(&a, std::function<void(int)>()), std::invalid_argument);
}

TEST(Event, RaisesOverTheHandlersPresentWhenTheRaiseStarted) {
  Letters letters;
  Event<> event;
  const char tokenX = 0;
  const char tokenY = 0;
  // X unsubscribes itself and B and subscribes C; Y clears everything.
  const Delegate<> x(&tokenX, [&] {
    letters.called += 'X';
    // Removes X by its token alone; the empty lambda is just a filler, since the callable is not
    // compared.
    event -= Delegate<>(&tokenX, [] {});
    event -= letters.Of("B");
    event += letters.Of("C");
  });
  const Delegate<> y(&tokenY, [&] {
    letters.called += 'Y';
    event.Clear();
  });

  event += letters.Of("A");
  event += x;
  event += letters.Of("B");
  event += y;

  letters.called.clear();
  event.Invoke();
  // B is removed by X but still runs, as the raise goes over the handlers it began with. The C
  // added by X is not called, and Y's Clear() at the end leaves the event empty.
  EXPECT_EQ(letters.called, "AXBY");
  EXPECT_FALSE(event.Handlers());

  event += letters.Of("A");
  event += x;
  event += letters.Of("B");
  letters.called.clear();
  event.Invoke();
  EXPECT_EQ(letters.called, "AXB");
  // Without Y the changes made by X stay: X and B are gone and C was appended to A, so the next
  // raise gives "AC".
  EXPECT_TRUE(event.Handlers() == letters.Of("AC"));
  letters.called.clear();
  event.Invoke();
  EXPECT_EQ(letters.called, "AC");
}

TEST(Event, HandlerExceptionReachesTheRaiser) {
  Event<int> event;
  int calls = 0;
  event += Delegate<int>(&calls, [&](int) { ++calls; });
  // The event's address serves as a token different from &calls, which the counting handlers on
  // both sides share.
  event += Delegate<int>(&event, [](int) { throw std::runtime_error("handler failed"); });
  event += Delegate<int>(&calls, [&](int) { ++calls; });
  EXPECT_THROW(event.Invoke(1), std::runtime_error);
  EXPECT_EQ(calls, 1);
  // The failed raise stops after the first count but takes no handler off the event.
  EXPECT_EQ(event.Handlers().Count(), 3u);
}

}  // namespace
