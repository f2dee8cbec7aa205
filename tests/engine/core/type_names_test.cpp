/*
 * Checks how types and enum values turn into text: a registered name where there is one, otherwise
 * the demangled type name or the enum's number. Registration goes through free functions with no
 * registry object to discard, so names outlast the test that sets them. The types in the
 * unregistered test are therefore ones that no test here registers.
 */
#include "engine/core/type_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace type_names_fixture {
struct Plain {};
template <class T>
struct Box {};
template <class T>
struct Outer {
  struct Inner {};
};
struct Registered {};
struct RegisteredLater {};
// The enums differ in underlying type to cover a byte that could print as a character, negative
// values, an unscoped enum and a value too large for a signed 64-bit integer.
enum class Mood : uint8_t { Calm = 0, Angry = 7, Loud = 200 };
enum class Direction : int { Left = -1, None = 0, Right = 1 };
enum Legacy { LegacyA, LegacyB };
enum class Wide : uint64_t { Top = std::numeric_limits<uint64_t>::max() };
}  // namespace type_names_fixture

namespace {

struct Hidden {};

using namespace type_names_fixture;

TEST(TypeNames, UnregisteredTypesUseTheDemangledName) {
  struct Case {
    const std::type_info& type;
    const char* shortName;
    const char* fullName;
  };
  // The short name drops scopes and template arguments, so Box<Plain> gives Box and is not cut at
  // the scope inside the brackets. The full name keeps both and writes dots between scopes.
  for (const Case& c : {
           Case{typeid(Plain), "Plain", "type_names_fixture.Plain"},
           Case{typeid(Box<Plain>), "Box", "type_names_fixture.Box<type_names_fixture.Plain>"},
           Case{typeid(Box<Box<int>>), "Box", "type_names_fixture.Box<type_names_fixture.Box<int> >"},
           Case{typeid(Outer<int>::Inner), "Inner", "type_names_fixture.Outer<int>.Inner"},
           Case{typeid(Hidden), "Hidden", "(anonymous namespace).Hidden"},
           Case{typeid(int), "int", "int"},
       }) {
    EXPECT_EQ(eng::ShortTypeName(c.type), c.shortName);
    EXPECT_EQ(eng::FullTypeName(c.type), c.fullName);
  }
  EXPECT_EQ(eng::ShortTypeName<Plain>(), "Plain");
  EXPECT_EQ(eng::FullTypeName<Plain>(), "type_names_fixture.Plain");
}

TEST(TypeNames, RegisteredNamesWinAndCanBeReplaced) {
  eng::RegisterTypeName<Registered>("Checkpoint", "GameLib.Checkpoint");
  EXPECT_EQ(eng::ShortTypeName<Registered>(), "Checkpoint");
  EXPECT_EQ(eng::FullTypeName(typeid(Registered)), "GameLib.Checkpoint");
  eng::RegisterTypeName<Registered>("SavePoint", "GameLib.SavePoint");
  EXPECT_EQ(eng::ShortTypeName<Registered>(), "SavePoint");
  EXPECT_EQ(eng::FullTypeName<Registered>(), "GameLib.SavePoint");
}

TEST(TypeNames, ReferencesTakenBeforeRegistrationSeeTheRegisteredName) {
  // These are references, not copies, so registration has to change the strings in place.
  const std::string& shortName = eng::ShortTypeName<RegisteredLater>();
  const std::string& fullName = eng::FullTypeName<RegisteredLater>();
  EXPECT_EQ(shortName, "RegisteredLater");
  eng::RegisterTypeName<RegisteredLater>("Late", "GameLib.Late");
  EXPECT_EQ(shortName, "Late");
  EXPECT_EQ(fullName, "GameLib.Late");
}

TEST(TypeNames, EnumNamesFallBackToTheNumber) {
  // Loud, None and LegacyA are left out so that they must fall back to their numbers.
  eng::RegisterEnumNames<Mood>({{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});
  eng::RegisterEnumNames<Direction>({{Direction::Left, "Left"}, {Direction::Right, "Right"}});
  eng::RegisterEnumNames<Legacy>({{LegacyB, "B"}});
  EXPECT_EQ(eng::EnumName(Mood::Calm), "Calm");
  EXPECT_EQ(eng::EnumName(Mood::Angry), "Angry");
  EXPECT_EQ(eng::EnumName(Mood::Loud), "200");  // a uint8_t value prints as a number, not a character
  EXPECT_EQ(eng::EnumName(Direction::Left), "Left");
  EXPECT_EQ(eng::EnumName(Direction::None), "0");  // same value as Mood::Calm, different enum
  EXPECT_EQ(eng::EnumName(static_cast<Direction>(-5)), "-5");
  EXPECT_EQ(eng::EnumName(LegacyA), "0");
  EXPECT_EQ(eng::EnumName(LegacyB), "B");
  // Converted through a signed 64-bit integer, this would print as -1.
  EXPECT_EQ(eng::EnumName(Wide::Top), "18446744073709551615");
  eng::RegisterEnumNames<Wide>({{Wide::Top, "Top"}});
  EXPECT_EQ(eng::EnumName(Wide::Top), "Top");
  // A second registration merges with the first: Angry is replaced and Calm is kept.
  eng::RegisterEnumNames<Mood>({{Mood::Angry, "Furious"}});
  EXPECT_EQ(eng::EnumName(Mood::Angry), "Furious");
  EXPECT_EQ(eng::EnumName(Mood::Calm), "Calm");
}

TEST(TypeNames, NullEnumNameIsRejected) {
  EXPECT_THROW(eng::RegisterEnumNames<Direction>({{Direction::None, nullptr}}), std::invalid_argument);
  // The rejected call must leave no entry behind.
  EXPECT_EQ(eng::EnumName(Direction::None), "0");
}

}  // namespace
