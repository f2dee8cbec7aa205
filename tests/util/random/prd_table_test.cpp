/*
 * Checks how the XML table of percentages and constants is parsed. A document that is not
 * well-formed gives no table, whereas a bad row costs just that row and an error in the log.
 */
#include "util/random/prd_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace {

using GameLib::ParsePrdTable;
using GameLib::PrdTable;

class PrdTableParse : public testsupport::HeadlessTest {};

TEST_F(PrdTableParse, ReadsEveryRowAndALaterRowWins) {
  // Padding and a plus sign are accepted, so " +50 " is key 50. The second row for 25 replaces
  // 0.08474409 with 0.085, and the element not named item is ignored without an error.
  const auto table = ParsePrdTable(
      "<?xml version=\"1.0\"?><root>"
      "<item><p>25</p><c>0.08474409</c></item>"
      "<item><p> +50 </p><c>\n0.3\n</c></item>"
      "<item><p>25</p><c>0.085</c></item>"
      "<other><p>60</p><c>0.4</c></other>"
      "</root>");
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, (PrdTable{{25, 0.085f}, {50, 0.3f}}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrdTableParse, BadOrIncompleteRowsAreLoggedAndSkipped) {
  const auto table = ParsePrdTable(
      "<root>"
      "<item><p>ten</p><c>0.01</c></item>"
      "<item><p>20</p><c>0,05</c></item>"
      "<item><c>0.1</c></item>"
      "<item><p>40</p></item>"
      "<item><p>50</p><c>0.3</c></item>"
      "</root>");
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, (PrdTable{{50, 0.3f}}));
  // One error per bad row, in document order, quoting the raw text; a missing element shows as
  // nothing after its colon.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"prd wrong: p:ten, c:0.01", "prd wrong: p:20, c:0,05",
                                                "prd wrong: p:, c:0.1", "prd wrong: p:40, c:"}));
}

TEST_F(PrdTableParse, MalformedXmlReadsAsNoTable) {
  for (const char* text : {"<root><item><p>5</p>", "", "not xml at all <", "<root></wrong>"}) {
    EXPECT_FALSE(ParsePrdTable(text)) << text;
  }
  // Well-formed but without rows: an empty table.
  const auto empty = ParsePrdTable("<list><item><p>5</p><c>0.1</c></item></list>");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

}  // namespace
