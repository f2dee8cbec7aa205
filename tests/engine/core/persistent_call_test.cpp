/*
 * Covers the JSON form of persistent calls: writing them, reading them back, rejecting malformed
 * input, and redirecting references after a list is copied. The fixture plays the part of a scene
 * file with two maps, text to object and object to text, which the resolver and namer lambdas
 * consult. Objects must therefore be added before a conversion that mentions them. An unknown text
 * resolves to an empty reference, whereas naming an unknown object throws.
 */
#include "engine/core/persistent_call.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/game_object.h"
#include "support/headless_fixture.h"

namespace {

using eng::FixedArgument;
using eng::GameObject;
using eng::Object;
using eng::PersistentCall;
using eng::Ref;
using nlohmann::json;
using Kind = FixedArgument::Kind;

class Lamp : public eng::Behaviour {
 public:
  // Kept per instance, so the remap test can tell whether the original or the clone was called.
  std::vector<std::string> heard;
  void Light() { heard.push_back(name() + ".Light"); }
};

// Reference texts of a pretend scene file: "#<n>" and "#<n>:Lamp".
class PersistentCallJson : public testsupport::HeadlessTest {
 protected:
  // Just the component gets a reference text; the GameObject carrying it is not entered in the
  // maps and could not be named.
  Lamp* AddLamp(const std::string& name, int id) {
    Lamp* lamp = GameObject::Create(name)->AddComponent<Lamp>();
    byText_[fmt::format("#{}:Lamp", id)] = lamp;
    byObject_[lamp] = fmt::format("#{}:Lamp", id);
    return lamp;
  }
  GameObject* AddObject(const std::string& name, int id) {
    GameObject* object = GameObject::Create(name);
    byText_[fmt::format("#{}", id)] = object;
    byObject_[object] = fmt::format("#{}", id);
    return object;
  }
  // The lambda captures the fixture, so it must not be used after the test ends. An unknown text
  // is not an error here, which lets a test express a dangling reference such as "#404".
  eng::RefResolver resolver() {
    return [this](const std::string& text) -> Ref<Object> {
      const auto found = byText_.find(text);
      return found == byText_.end() ? Ref<Object>() : Ref<Object>(found->second);
    };
  }
  eng::RefNamer namer() {
    // at() throws for an object that was never added, and null is never a key. The null target in
    // the round-trip test works because the writer emits JSON null for it without needing a name.
    return [this](const Object* object) { return byObject_.at(object); };
  }

 private:
  std::map<std::string, Object*> byText_;
  std::map<const Object*, std::string> byObject_;
};

// Leaves the value fields at their defaults, so a test sets just the one its kind uses.
FixedArgument Arg(Kind kind) {
  FixedArgument a;
  a.kind = kind;
  return a;
}

TEST_F(PersistentCallJson, EveryArgumentKindSurvivesARoundTripThroughText) {
  Lamp* lamp = AddLamp("lamp", 12);
  GameObject* door = AddObject("door", 3);

  std::vector<PersistentCall> calls;
  calls.push_back({lamp, "Light", {}});
  // boolValue keeps its default of false, and the expected JSON below shows that false is written
  // out, not omitted.
  FixedArgument a = Arg(Kind::Bool);
  calls.push_back({door, "SetActive", a});
  a = Arg(Kind::Int);
  // Written as a subtraction because 2147483648 does not fit an int, so the literal would take a
  // wider type before the minus applied.
  a.intValue = -2147483647 - 1;
  calls.push_back({lamp, "SetInt", a});
  a = Arg(Kind::Float);
  // 0.1f has no exact binary or short decimal equivalent, so an exact comparison after reading
  // shows whether the text kept enough digits.
  a.floatValue = 0.1f;
  calls.push_back({lamp, "SetFloat", a});
  a = Arg(Kind::String);
  // The quotes need escaping in JSON, and the last two bytes form one UTF-8 character that must
  // come back as the same bytes.
  a.stringValue = "say \"hi\" \xC3\xA9";
  calls.push_back({lamp, "SetText", a});
  a = Arg(Kind::Enum);
  // Enum stores its number in intValue just as Int does; the kind alone tells them apart, and it
  // has to survive the trip.
  a.intValue = 7;
  calls.push_back({lamp, "SetMood", a});
  a = Arg(Kind::Vector2);
  a.vectorValue = {1.25f, -3.0e-7f};
  calls.push_back({lamp, "MoveTo", a});
  a = Arg(Kind::Object);
  a.objectValue = door;
  calls.push_back({lamp, "Follow", a});
  // An object argument that is empty differs from having no argument: it is written as {"object":
  // null}, while a call of kind None has no "arg" key at all.
  calls.push_back({nullptr, "", Arg(Kind::Object)});

  const json written = eng::PersistentCallsToJson(calls, namer());
  EXPECT_EQ(written[0], json::parse(R"({"target": "#12:Lamp", "method": "Light"})"));
  EXPECT_EQ(written[1], json::parse(R"({"target": "#3", "method": "SetActive", "arg": {"bool": false}})"));
  EXPECT_EQ(written[7]["arg"], json::parse(R"({"object": "#3"})"));
  EXPECT_EQ(written[8], json::parse(R"({"target": null, "method": "", "arg": {"object": null}})"));

  // Dumping to text and parsing again sends the numbers through their decimal form; passing the
  // json value straight on would skip that step.
  const std::vector<PersistentCall> read =
      eng::PersistentCallsFromJson(json::parse(written.dump(2)), resolver());
  ASSERT_EQ(read.size(), calls.size());
  // Unused fields are compared too, so a value that was read into the wrong field would be
  // noticed.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    const PersistentCall& want = calls[i];
    const PersistentCall& got = read[i];
    EXPECT_TRUE(got.target == want.target);
    EXPECT_EQ(got.method, want.method);
    EXPECT_EQ(got.argument.kind, want.argument.kind);
    EXPECT_EQ(got.argument.intValue, want.argument.intValue);
    EXPECT_EQ(got.argument.floatValue, want.argument.floatValue);
    EXPECT_EQ(got.argument.boolValue, want.argument.boolValue);
    EXPECT_EQ(got.argument.stringValue, want.argument.stringValue);
    EXPECT_TRUE(got.argument.vectorValue.ExactlyEquals(want.argument.vectorValue));
    EXPECT_TRUE(got.argument.objectValue == want.argument.objectValue);
  }
}

TEST_F(PersistentCallJson, LenientButUnambiguousFormsAreAccepted) {
  Lamp* lamp = AddLamp("lamp", 1);
  // A missing target, a null target and a text the resolver does not know all end as an empty
  // target, and the method name is kept. The integer 2 is accepted where a float is expected.
  const auto calls = eng::PersistentCallsFromJson(json::parse(R"([
      {"method": "Light"},
      {"target": null, "method": "Light", "arg": null},
      {"target": "#404", "method": "Light"},
      {"target": "#1:Lamp", "method": "SetFloat", "arg": {"float": 2}},
      {"target": "#1:Lamp", "method": "Follow", "arg": {"object": "#405"}}
    ])"),
                                                   resolver());
  ASSERT_EQ(calls.size(), 5u);
  for (int i : {0, 1, 2}) {
    EXPECT_FALSE(calls[i].target.assigned()) << "unset or unresolved targets stay empty, entry " << i;
    EXPECT_EQ(calls[i].method, "Light");
    EXPECT_EQ(calls[i].argument.kind, Kind::None);
  }
  EXPECT_TRUE(calls[3].target == Ref<Object>(lamp));
  EXPECT_EQ(calls[3].argument.kind, Kind::Float);
  EXPECT_EQ(calls[3].argument.floatValue, 2.0f);
  EXPECT_EQ(calls[4].argument.kind, Kind::Object);
  // An unresolved object argument keeps its kind and is merely empty, so the call still counts as
  // taking an object.
  EXPECT_FALSE(calls[4].argument.objectValue.assigned());
}

TEST_F(PersistentCallJson, MalformedInputNamesTheEntryAndTheProblem) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // Entries are numbered from 0, so a fault in the second element is reported as [1]. The
  // misspelled key "args" is an error because ignoring it would silently drop the argument.
  // 3000000000 is a valid JSON integer but exceeds the int maximum of 2147483647, and 1e300 is a
  // finite double far above the largest float, about 3.4e38.
  const Case cases[] = {
      {R"({"method": "Light"})", "persistent calls: expected an array, got object"},
      {"null", "persistent calls: expected an array, got null"},
      {R"([42])", "persistent call [0]: expected an object, got number"},
      {R"([{"method": "A"}, {"target": "#1"}])", "persistent call [1]: 'method' is missing"},
      {R"([{"method": 5}])", "'method' needs a string, got 5"},
      {R"([{"method": "A", "target": 12}])", "'target' needs a reference text or null, got 12"},
      {R"([{"method": "A", "args": {"int": 1}}])", "persistent call [0]: unknown key 'args'"},
      {R"([{"method": "A", "arg": 3}])", "'arg' must be null or an object with exactly one key, got 3"},
      {R"([{"method": "A", "arg": {}}])", "'arg' must be null or an object with exactly one key"},
      {R"([{"method": "A", "arg": {"int": 1, "float": 2}}])", "'arg' must be null or an object with exactly one key"},
      {R"([{"method": "A", "arg": {"double": 1}}])", "unknown argument kind 'double'"},
      {R"([{"method": "A", "arg": {"int": "3"}}])", "'int' needs an integer, got \"3\""},
      {R"([{"method": "A", "arg": {"int": 1.5}}])", "'int' needs an integer, got 1.5"},
      {R"([{"method": "A", "arg": {"int": 3000000000}}])", "'int' value 3000000000 is out of the int range"},
      {R"([{"method": "A", "arg": {"int": -3000000000}}])", "'int' value -3000000000 is out of the int range"},
      {R"([{"method": "A", "arg": {"enum": "Angry"}}])", "'enum' needs an integer"},
      {R"([{"method": "A", "arg": {"float": "x"}}])", "'float' needs a number"},
      {R"([{"method": "A", "arg": {"float": 1e300}}])", "'float' value 1e+300 is out of the float range"},
      {R"([{"method": "A", "arg": {"bool": 1}}])", "'bool' needs true or false, got 1"},
      {R"([{"method": "A", "arg": {"string": 5}}])", "'string' needs a string, got 5"},
      {R"([{"method": "A", "arg": {"vector2": [1]}}])", "'vector2' needs an array [x, y], got [1]"},
      {R"([{"method": "A", "arg": {"vector2": {"x": 1, "y": 2}}}])", "'vector2' needs an array [x, y]"},
      {R"([{"method": "A", "arg": {"vector2": [1, "y"]}}])", "'vector2' y needs a number, got \"y\""},
      {R"([{"method": "A", "arg": {"object": 7}}])", "'object' needs a reference text or null, got 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      // json::parse throws its own exception type, which does not derive from std::runtime_error.
      // A typing mistake in a table text would thus escape the catch and fail the test instead of
      // passing for the expected error.
      eng::PersistentCallsFromJson(json::parse(c.text), resolver());
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // Searches for a part of the message, so a row may leave out the entry prefix or the
      // offending value.
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST_F(PersistentCallJson, RemapPointsTargetsAndObjectArgumentsIntoTheClone) {
  Lamp* original = AddLamp("original", 1);
  Lamp* clone = AddLamp("clone", 2);
  GameObject* outside = AddObject("outside", 3);
  eng::CallbackList<> prototype;
  FixedArgument follow = Arg(Kind::Object);
  follow.objectValue = original;
  prototype.AddPersistentCall({original, "Light", {}});
  // Mixes both cases in one call: the target lies outside the clone and must stay, while the
  // argument points at the original and must move.
  prototype.AddPersistentCall({outside, "Light", follow});
  FixedArgument number = Arg(Kind::Int);
  number.intValue = 5;
  prototype.AddPersistentCall({original, "SetInt", number});
  eng::MethodRegistry::Register<Lamp>("Light", &Lamp::Light);
  // Running the prototype before copying gives it the chance to bind to the original. If the copy
  // went on using such a binding after the remap, the original would hear a second call below.
  prototype.Invoke();

  eng::CallbackList<> copy = prototype;
  // The callback receives each reference and returns its replacement; returning it unchanged
  // leaves the reference alone. The edit is made in place, so it is applied to the copy and not to
  // the prototype.
  eng::RemapReferences(copy.persistentCalls(), [&](const Ref<Object>& ref) {
    return ref == Ref<Object>(original) ? Ref<Object>(clone) : ref;
  });
  const auto& calls = copy.persistentCalls();
  EXPECT_TRUE(calls[0].target == Ref<Object>(clone));
  EXPECT_TRUE(calls[1].target == Ref<Object>(outside)) << "references outside the clone stay";
  EXPECT_TRUE(calls[1].argument.objectValue == Ref<Object>(clone));
  EXPECT_TRUE(calls[2].target == Ref<Object>(clone));
  EXPECT_EQ(calls[2].argument.intValue, 5);
  EXPECT_TRUE(prototype.persistentCalls()[0].target == Ref<Object>(original)) << "the prototype is untouched";

  copy.Invoke();
  // One entry each: the original heard the prototype's run, the clone heard the copy's. The other
  // calls add nothing, as "Light" is registered for Lamp, not GameObject, and "SetInt" is not
  // registered here.
  EXPECT_EQ(original->heard, std::vector<std::string>{"original.Light"});
  EXPECT_EQ(clone->heard, std::vector<std::string>{"clone.Light"});
}

}  // namespace
