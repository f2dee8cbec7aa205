#include <gtest/gtest.h>

#include <string>

#include "engine/scene/json_text.h"

namespace {

TEST(JsonExcerpt, ShortensLongAndDeeplyNestedValues) {
  EXPECT_EQ(eng::JsonExcerpt(nlohmann::json("abc")), "\"abc\"");
  EXPECT_EQ(eng::JsonExcerpt(nlohmann::json::parse(R"({"a":[1,2]})")), R"({"a":[1,2]})");
  nlohmann::json deep = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
  const std::string text = eng::JsonExcerpt(deep);
  EXPECT_LE(text.size(), 43u);
  EXPECT_EQ(text.rfind("[[[", 0), 0u);
  // Taking the value apart iteratively keeps the test itself from recursing 100000 levels on destruction.
  while (!deep.empty()) {
    nlohmann::json inner = std::move(deep[0]);
    deep = std::move(inner);
  }
}

}  // namespace
