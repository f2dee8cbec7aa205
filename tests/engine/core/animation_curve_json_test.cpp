/*
 * Checks the conversion of animation curves to and from JSON, where a key is an array of time,
 * value, in tangent and out tangent. Good input is checked by its fields and by evaluating the
 * curve, and a round trip through text must return the same floats. Bad input must throw a
 * std::runtime_error that says what is wrong and, for a malformed key, which one.
 */
#include "engine/core/animation_curve_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using eng::AnimationCurve;
using eng::CurveFromJson;
using eng::CurveToJson;
using nlohmann::json;

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveJson, ReadsKeysInTheirOrder) {
  AnimationCurve curve = CurveFromJson(json::parse(R"({"keys": [[0, 0, 0, 2], [2, 4, 2, 0.5]]})"));
  ASSERT_EQ(curve.length(), 2);
  EXPECT_FLOAT_EQ(curve.keys[1].time, 2.0f);
  EXPECT_FLOAT_EQ(curve.keys[1].value, 4.0f);
  EXPECT_FLOAT_EQ(curve.keys[1].inTangent, 2.0f);
  EXPECT_FLOAT_EQ(curve.keys[1].outTangent, 0.5f);
  // Both tangents facing the segment are 2, equal to its slope 4 / 2, so the curve is a straight
  // line here and its middle is 2.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
  EXPECT_EQ(CurveFromJson(json::parse(R"({"keys": []})")).length(), 0);
}

TEST(AnimationCurveJson, RoundTripKeepsEveryFloatIncludingInfiniteTangents) {
  AnimationCurve curve({{0.1f, -3.7f, 0.0f, kInf}, {1.3f, 2.25f, -kInf, 1e-7f}, {2.0f, 1.0f, 0.3f, -0.3f}});
  json written = CurveToJson(curve);
  // JSON has no number for infinity, so infinite tangents are written as strings.
  EXPECT_EQ(written["keys"][0][3], "Infinity");
  EXPECT_EQ(written["keys"][1][2], "-Infinity");

  // Goes through text, so the printed digits are tested too. The comparisons below are exact,
  // since a tolerance would hide lost digits.
  AnimationCurve read = CurveFromJson(json::parse(written.dump()));
  ASSERT_EQ(read.length(), curve.length());
  for (int i = 0; i < curve.length(); ++i) {
    EXPECT_EQ(read.keys[i].time, curve.keys[i].time);
    EXPECT_EQ(read.keys[i].value, curve.keys[i].value);
    EXPECT_EQ(read.keys[i].inTangent, curve.keys[i].inTangent);
    EXPECT_EQ(read.keys[i].outTangent, curve.keys[i].outTangent);
  }
}

TEST(AnimationCurveJson, TangentBeyondTheFloatRangeIsAStep) {
  // 1e39 fits a double but is above the largest float, about 3.4e38. As a tangent it becomes
  // infinity, so the segment holds its left value 1. The same number as a time or value is
  // rejected below.
  AnimationCurve curve = CurveFromJson(json::parse(R"({"keys": [[0, 1, 0, 1e39], [1, 5, 0, 0]]})"));
  EXPECT_EQ(curve.keys[0].outTangent, kInf);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurveJson, MalformedInputThrowsAClearMessage) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Each text is valid JSON, so the error has to come from CurveFromJson and not from the parser.
  for (const Case& c : {
           Case{R"([[0, 0, 0, 0]])", "must be an object"},
           Case{R"({"frames": []})", "no \"keys\""},
           Case{R"({"keys": {"0": 1}})", "must be an array"},
           Case{R"({"keys": [[0, 0, 0, 0], [1, 2, 3]]})", "key 1: expected [time, value, inTangent, outTangent]"},
           Case{R"({"keys": [[0, 0, 0, 0, 0]]})", "key 0: expected"},
           Case{R"({"keys": [7]})", "key 0: expected"},
           Case{R"({"keys": [["0", 0, 0, 0]]})", "time must be a number"},
           Case{R"({"keys": [[0, null, 0, 0]]})", "value must be a number"},
           Case{R"({"keys": [[0, true, 0, 0]]})", "value must be a number"},
           Case{R"({"keys": [[1e39, 0, 0, 0]]})", "time 1e+39 is out of range"},
           Case{R"({"keys": [[0, -1e39, 0, 0]]})", "value -1e+39 is out of range"},
           Case{R"({"keys": [[0, 0, "NaN", 0]]})", "inTangent must be a number, \"Infinity\" or \"-Infinity\""},
           Case{R"({"keys": [[0, 0, 0, null]]})", "outTangent must be"},
       }) {
    try {
      CurveFromJson(json::parse(c.text));
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
          << c.text << " gave: " << error.what();
    }
  }
}

}  // namespace
