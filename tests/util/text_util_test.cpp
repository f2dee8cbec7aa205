/*
 * Checks the rich text markup helpers: a valid colour wraps the text in tags, while an invalid one
 * logs an error and returns the text plain.
 */
#include "util/text_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace {

using GameLib::TextUtil;

constexpr const char* kColorError = "Invalid hex color format. Please use a valid 6-character hex color.";

class TextUtilTest : public testsupport::HeadlessTest {};

TEST_F(TextUtilTest, ColouredTextAcceptsExactlySixHexDigits) {
  struct Case {
    const char* color;
    bool valid;
  };
  // Length and digits both count: five or seven digits fail, as does a leading #, which the helper
  // adds itself.
  const std::vector<Case> cases = {
      {"B71C1C", true}, {"f2be45", true},   {"aB09fF", true}, {"#B71C1C", false},
      {"B71C1", false}, {"B71C1C0", false}, {"GGGGGG", false}, {"", false},
  };
  for (const Case& c : cases) {
    // Drops the errors of earlier cases, so that the checks below see this case alone.
    ClearLogs();
    const std::string text = TextUtil::CreateColoredText("gold", c.color);
    if (c.valid) {
      EXPECT_EQ(text, std::string("<color=#") + c.color + ">gold</color>");
      EXPECT_TRUE(Errors().empty());
    } else {
      EXPECT_EQ(text, "gold") << c.color;
      EXPECT_EQ(Errors(), std::vector<std::string>{kColorError}) << c.color;
    }
  }
}

TEST_F(TextUtilTest, BoldMarkupFromTheSharedInstance) {
  TextUtil* util = TextUtil::Instance();
  EXPECT_EQ(util->CreateBoldText("x"), "<b>x</b>");
  EXPECT_EQ(util->CreateColorBoldText("x", TextUtil::Red), "<b><color=#B71C1C>x</color></b>");
  // A bad colour costs the bold tags too, not just the colour.
  EXPECT_EQ(util->CreateColorBoldText("x", "#B71C1C"), "x");
  EXPECT_EQ(Errors(), std::vector<std::string>{kColorError});
}

}  // namespace
