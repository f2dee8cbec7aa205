/*
 * Pins the hash values of strings, integers and enums to fixed numbers, so that a change of
 * algorithm shows up, while wider types are held just to equal values hashing alike.
 */
#include "util/hash_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using GameLib::HashCode;
using GameLib::StringHashCode;

enum class Kind : uint8_t { A = 3 };

TEST(HashCodeTest, StringsUseTheFixedThirtyTwoBitHash) {
  // FNV-1a reference values.
  EXPECT_EQ(StringHashCode(""), static_cast<int32_t>(0x811c9dc5u));
  EXPECT_EQ(StringHashCode("a"), static_cast<int32_t>(0xe40c292cu));
  EXPECT_EQ(StringHashCode("foobar"), static_cast<int32_t>(0xbf9cf968u));
  // Every string form hashes its characters; the literal must not fall into a pointer overload.
  EXPECT_EQ(HashCode(std::string("foobar")), StringHashCode("foobar"));
  EXPECT_EQ(HashCode(std::string_view("foobar")), StringHashCode("foobar"));
  EXPECT_EQ(HashCode("foobar"), StringHashCode("foobar"));
}

TEST(HashCodeTest, SmallIntegersAndEnumsAreTheirOwnHash) {
  EXPECT_EQ(HashCode(42), 42);
  EXPECT_EQ(HashCode(-7), -7);
  // The 32 bits are kept and reread as signed, so all ones is -1.
  EXPECT_EQ(HashCode(0xFFFFFFFFu), -1);
  EXPECT_EQ(HashCode(true), 1);
  EXPECT_EQ(HashCode(Kind::A), 3);
}

TEST(HashCodeTest, OtherTypesHashEqualValuesAlike) {
  EXPECT_EQ(HashCode(2.5), HashCode(2.5));
  EXPECT_EQ(HashCode(int64_t{1} << 40), HashCode(int64_t{1} << 40));
  // Both values have 32 zero low bits, so truncating to int32_t would make them collide.
  EXPECT_NE(HashCode(int64_t{1} << 40), HashCode(int64_t{1} << 41)) << "the high half takes part";
}

}  // namespace
