/*
 * Checks that Assert logs an error for a false condition, and that its object overload logs
 * nothing even for null.
 */
#include "util/debug_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/headless_fixture.h"
#include "util/editor_extensions.h"

namespace {

using GameLib::DebugUtil;

class DebugUtilTest : public testsupport::HeadlessTest {};

TEST_F(DebugUtilTest, AssertLogsOnlyAFalseCondition) {
  DebugUtil::Assert(true);
  EXPECT_TRUE(Errors().empty());
  DebugUtil::Assert(1 > 2);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Assert wrong"});
}

TEST_F(DebugUtilTest, AssertOfAnObjectChecksNothing) {
  eng::GameObject* object = eng::GameObject::Create("o");
  DebugUtil::Assert(object);
  // To check a pointer for null, pass a condition such as object != nullptr; the bare pointer is
  // accepted silently.
  DebugUtil::Assert(nullptr);
  EXPECT_TRUE(Errors().empty()) << "pointers pick the object overload, not the bool one";
  EXPECT_TRUE(GameLib::EditorExtensions::GetSubAssets(object).empty());
}

}  // namespace
