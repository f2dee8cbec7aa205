/*
 * Checks the named values that tree nodes share. A blackboard has locals of its own, seeded from
 * the list given to its constructor, while the globals are one static table filled from a
 * configuration resource when the first blackboard is constructed. The flag passed to a get or set
 * picks between the two. A test that needs preset globals therefore writes the resource before it
 * constructs a blackboard.
 */
#include "bt/blackboard/black_board.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bt/bt_test_support.h"

namespace {

using Quorven::BT::Blackboard::BlackBoard;
using Quorven::BT::Blackboard::CustomValue;
using Quorven::BT::Blackboard::CustomValueGraphInfo;
using Quorven::BT::Blackboard::CustomValueType;
using bttest::Int;

class BlackBoardTest : public bttest::BehaviourTreeTest {
 protected:
  // An absent name fails the test inside ValueOf and then reads as 0.
  static int IntOf(const BlackBoard& board, const char* key, bool isGlobal) {
    return bttest::ValueOf(board, key, isGlobal).valueInt;
  }
};

TEST_F(BlackBoardTest, AbsentNameReadsFalseAndZeroFilled) {
  BlackBoard board;
  CustomValue value;
  // Filled beforehand to show that a failed read overwrites the caller's value instead of leaving
  // stale data in it.
  value.valueInt = 7;
  value.valueString = "left over";
  EXPECT_FALSE(board.TryGetValue("missing", false, value));
  EXPECT_EQ(value.valueInt, 0);
  EXPECT_TRUE(value.valueString.empty());
  EXPECT_EQ(value.valueType, CustomValueType::Int);
}

TEST_F(BlackBoardTest, LocalsStartFromTheInitialValuesAndAreOverwrittenOrAdded) {
  const std::vector<CustomValueGraphInfo> variables = {{"hp", Int(3)}, {"ammo", Int(9)}};
  BlackBoard board(variables);
  EXPECT_EQ(IntOf(board, "hp", false), 3);
  board.SetValuie("hp", Int(2), false);
  board.SetValuie("new", Int(5), false);
  EXPECT_EQ(IntOf(board, "hp", false), 2);
  EXPECT_EQ(IntOf(board, "new", false), 5);
  EXPECT_EQ(IntOf(board, "ammo", false), 9);
  CustomValue ignored;
  EXPECT_FALSE(board.TryGetValue("hp", true, ignored)) << "locals are not globals";
}

// Every slot is kept whatever the tag.
TEST_F(BlackBoardTest, ValuesKeepEverySlot) {
  BlackBoard board;
  CustomValue mixed = Int(4);
  mixed.valueType = CustomValueType::String;
  mixed.valueFloat = 1.5f;
  mixed.valueString = "door";
  mixed.valueBool = true;
  board.SetValuie("mixed", mixed, false);
  CustomValue read;
  ASSERT_TRUE(board.TryGetValue("mixed", false, read));
  EXPECT_EQ(read.valueType, CustomValueType::String);
  EXPECT_EQ(read.valueInt, 4);
  EXPECT_EQ(read.valueFloat, 1.5f);
  EXPECT_EQ(read.valueString, "door");
  EXPECT_TRUE(read.valueBool);
}

TEST_F(BlackBoardTest, NameGivenTwiceInTheInitialValuesIsRefused) {
  const std::vector<CustomValueGraphInfo> variables = {{"hp", Int(3)}, {"hp", Int(4)}};
  // The constructor throws rather than letting the first or the last entry win.
  EXPECT_THROW(BlackBoard{variables}, std::invalid_argument);
}

TEST_F(BlackBoardTest, GlobalsAreSharedByEveryBlackBoard) {
  BlackBoard first;
  BlackBoard second;
  first.SetValuie("alarm", Int(1), true);
  EXPECT_EQ(IntOf(second, "alarm", true), 1);
  CustomValue ignored;
  // The same name looked up as a local stays absent: a lookup does not fall back from one table to
  // the other.
  EXPECT_FALSE(second.TryGetValue("alarm", false, ignored));
}

TEST_F(BlackBoardTest, GlobalsLoadOnceFromTheirConfigurationObject) {
  WriteResource("BlackBoardGlobalVariables.json", R"({"$type": "BlackBoardGlobalVariables", "variables": [
      {"valueName": "level", "value": {"valueType": "Int", "valueInt": 2}},
      {"valueName": "title", "value": {"valueType": "String", "valueString": "hall"}}]})");
  BlackBoard first;
  EXPECT_EQ(IntOf(first, "level", true), 2);
  // The loaded 2 becomes 5 here, so a second load could not go unnoticed.
  first.SetValuie("level", Int(5), true);
  BlackBoard second;
  EXPECT_EQ(IntOf(second, "level", true), 5) << "the second blackboard does not load them again";
  EXPECT_EQ(BlackBoard::globalVariables().at("title").valueString, "hall");
}

TEST_F(BlackBoardTest, NameGivenTwiceInTheGlobalsFailsOnceAndKeepsWhatWasLoaded) {
  WriteResource("BlackBoardGlobalVariables.json", R"({"$type": "BlackBoardGlobalVariables", "variables": [
      {"valueName": "a", "value": {"valueInt": 1}}, {"valueName": "a", "value": {"valueInt": 2}},
      {"valueName": "b", "value": {"valueInt": 3}}]})");
  // Entries are added in file order until the repeat throws, so a keeps 1 and b is not reached.
  // The load counts as done although it failed, so the next construction neither throws nor tries
  // again.
  EXPECT_THROW(BlackBoard{}, std::invalid_argument);
  BlackBoard later;
  EXPECT_EQ(IntOf(later, "a", true), 1);
  CustomValue ignored;
  EXPECT_FALSE(later.TryGetValue("b", true, ignored));
}

TEST_F(BlackBoardTest, GlobalsStartEmptyWithoutTheirConfigurationObject) {
  // The file exists but has no $type naming the configuration, so it is passed over without a
  // logged error, even though its variables entry is not a list.
  WriteResource("BlackBoardGlobalVariables.json", R"({"variables": "a text, not the configuration type"})");
  BlackBoard board;
  EXPECT_TRUE(BlackBoard::globalVariables().empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
