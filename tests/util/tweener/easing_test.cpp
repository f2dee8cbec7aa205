/*
 * Checks the easing functions against closed forms worked out separately in double precision. A
 * table holds the Out and In formulas of each family, and AllKinds expands it into one case per
 * kind, building the combined curves from those two unless the family brings its own. The
 * parameterised tests then compare inner points and both ends, while the plain tests cover the
 * lookup from kind to function, exact end values and overshoot. The expansion relies on the
 * enumeration keeping the four kinds of a family next to each other.
 */
#include "util/tweener/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "util/game_util.h"

namespace GameLib::Tweener {
namespace {

using Closed = std::function<double(double)>;  // F(u) of b + c·F(t/d)

constexpr double kPi = 3.14159265358979323846;

// Four arcs of one parabola, with 7.5625 = 2.75². The first reaches 1 at u = 1/2.75; the second
// has its low point 0.75 at 1.5/2.75 and is back at 1 on both edges, as 7.5625 · (0.5/2.75)² =
// 0.25.
double BounceOut(double u) {
  if (u < 1 / 2.75) return 7.5625 * u * u;
  if (u < 2 / 2.75) return 7.5625 * std::pow(u - 1.5 / 2.75, 2) + 0.75;
  if (u < 2.5 / 2.75) return 7.5625 * std::pow(u - 2.25 / 2.75, 2) + 0.9375;
  return 7.5625 * std::pow(u - 2.625 / 2.75, 2) + 0.984375;
}

// Each family's Out, In, InOut and OutIn, in the enumeration's order.
struct Family {
  const char* name;
  // The lowest of the family's four values; AllKinds adds 1, 2 and 3 to it for In, InOut and
  // OutIn.
  EaseTweenerType out;
  Closed outF;
  Closed inF;
  Closed inOutF;  // empty: built from In and Out
};

// Squeezes first into the lower left quarter of the unit square and second into the upper right
// one, so they meet at 0.5. With the quadratic In as first, u = 0.25 gives 0.5²/2 = 0.125. Both
// functions are captured by copy, so the result may outlive the arguments.
Closed HalfAndHalf(const Closed& first, const Closed& second) {
  return [first, second](double u) { return u < 0.5 ? first(2 * u) / 2 : second(2 * u - 1) / 2 + 0.5; };
}

const double kBack = 1.70158;

const std::vector<Family>& Families() {
  static const std::vector<Family> families{
      {"Expo", EaseTweenerType::ExpoEaseOut, [](double u) { return 1 - std::pow(2, -10 * u); },
       [](double u) { return std::pow(2, 10 * (u - 1)); }, {}},
      {"Circ", EaseTweenerType::CircEaseOut, [](double u) { return std::sqrt(1 - (u - 1) * (u - 1)); },
       [](double u) { return 1 - std::sqrt(1 - u * u); }, {}},
      {"Quad", EaseTweenerType::QuadEaseOut, [](double u) { return 1 - (1 - u) * (1 - u); },
       [](double u) { return u * u; }, {}},
      {"Sine", EaseTweenerType::SineEaseOut, [](double u) { return std::sin(u * kPi / 2); },
       [](double u) { return 1 - std::cos(u * kPi / 2); },
       // sine-out then sine-in: the OutIn curve
       HalfAndHalf([](double u) { return std::sin(u * kPi / 2); }, [](double u) { return 1 - std::cos(u * kPi / 2); })},
      {"Cubic", EaseTweenerType::CubicEaseOut, [](double u) { return std::pow(u - 1, 3) + 1; },
       [](double u) { return std::pow(u, 3); }, {}},
      {"Quart", EaseTweenerType::QuartEaseOut, [](double u) { return 1 - std::pow(u - 1, 4); },
       [](double u) { return std::pow(u, 4); }, {}},
      {"Quint", EaseTweenerType::QuintEaseOut, [](double u) { return std::pow(u - 1, 5) + 1; },
       [](double u) { return std::pow(u, 5); }, {}},
      {"Elastic", EaseTweenerType::ElasticEaseOut,
       [](double u) { return std::pow(2, -10 * u) * std::sin((u - 0.075) * 2 * kPi / 0.3) + 1; },
       [](double u) { return -std::pow(2, 10 * (u - 1)) * std::sin((u - 1 - 0.075) * 2 * kPi / 0.3); },
       [](double u) {
         // v runs from −1 to 1 with the middle of the curve at 0. There wave is sin(−π/2) = −1,
         // and both branches give 0.5, so the halves join without a jump.
         const double v = 2 * u - 1;
         const double wave = std::sin((v - 0.1125) * 2 * kPi / 0.45);
         return v < 0 ? -std::pow(2, 10 * v) * wave / 2 : std::pow(2, -10 * v) * wave / 2 + 1;
       }},
      {"Bounce", EaseTweenerType::BounceEaseOut, BounceOut, [](double u) { return 1 - BounceOut(1 - u); }, {}},
      {"Back", EaseTweenerType::BackEaseOut,
       [](double u) { return (u - 1) * (u - 1) * ((kBack + 1) * (u - 1) + kBack) + 1; },
       [](double u) { return u * u * ((kBack + 1) * u - kBack); },
       [](double u) {
         // InOut uses a larger overshoot than Out and In, so it can't be put together from them.
         // At v = 1 both branches still give 0.5.
         const double s = kBack * 1.525;
         const double v = 2 * u;
         return v < 1 ? v * v * ((s + 1) * v - s) / 2 : ((v - 2) * (v - 2) * ((s + 1) * (v - 2) + s) + 2) / 2;
       }},
  };
  return families;
}

struct KindCase {
  std::string name;
  EaseTweenerType kind;
  Closed closed;
};

// Linear comes first, then four cases for each of the ten families, 41 in all.
std::vector<KindCase> AllKinds() {
  std::vector<KindCase> kinds{{"Linear", EaseTweenerType::Linear, [](double u) { return u; }}};
  for (const Family& f : Families()) {
    const int out = static_cast<int>(f.out);
    // Sine, Elastic and Back bring their own InOut because In followed by Out would give a
    // different curve.
    const Closed inOut = f.inOutF ? f.inOutF : HalfAndHalf(f.inF, f.outF);
    kinds.push_back({std::string(f.name) + "EaseOut", f.out, f.outF});
    kinds.push_back({std::string(f.name) + "EaseIn", static_cast<EaseTweenerType>(out + 1), f.inF});
    kinds.push_back({std::string(f.name) + "EaseInOut", static_cast<EaseTweenerType>(out + 2), inOut});
    kinds.push_back({std::string(f.name) + "EaseOutIn", static_cast<EaseTweenerType>(out + 3),
                     HalfAndHalf(f.outF, f.inF)});
  }
  return kinds;
}

class EaseKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EaseKind, MatchesItsClosedFormOverAnyStartChangeAndDuration) {
  const KindCase& c = GetParam();
  const TweenDelegate ease = Easing::GetDelegate(c.kind);
  // None of the three is 1, so a function that drops or mixes up one of them gives a wrong value.
  // For the quadratic In at u = 0.25 the result is 2 + 3 · 0.0625 = 2.1875.
  constexpr float b = 2.0f, change = 3.0f, d = 2.0f;
  for (const double u : {0.1, 0.25, 0.4, 0.6, 0.75, 0.9}) {
    const float t = static_cast<float>(u) * d;
    EXPECT_NEAR(ease(t, b, change, d), b + change * c.closed(u), 2e-5) << "u = " << u;
  }
}

TEST_P(EaseKind, StartsAtBAndEndsAtBPlusC) {
  const KindCase& c = GetParam();
  const TweenDelegate ease = Easing::GetDelegate(c.kind);
  EXPECT_NEAR(ease(2.0f, 1.0f, 4.0f, 2.0f), 5.0f, 1e-5);
  if (c.kind == EaseTweenerType::ElasticEaseIn) {
    // The elastic In does not start exactly at b: at u = 0 its formula gives −2⁻¹⁰ · sin(−1.075 ·
    // 2π/0.3), and as that sine is 0.5, the offset is −1/2048 of the change.
    EXPECT_NEAR(ease(0.0f, 1.0f, 4.0f, 2.0f), 1.0f - 4.0f / 2048.0f, 1e-6);
  } else if (c.kind == EaseTweenerType::ElasticEaseInOut) {
    // Here v = −1, and −2⁻¹⁰ · sin(−890°)/2 is about 0.0000848 of the change.
    EXPECT_NEAR(ease(0.0f, 1.0f, 4.0f, 2.0f), 1.0f + 0.0000848f * 4.0f, 1e-6);
  } else {
    EXPECT_NEAR(ease(0.0f, 1.0f, 4.0f, 2.0f), 1.0f, 1e-5);
  }
}

INSTANTIATE_TEST_SUITE_P(All41, EaseKind, ::testing::ValuesIn(AllKinds()), testsupport::CaseName{});

TEST(Easing, TableCoversEveryKindOnce) {
  // Fails when a kind is added to the enumeration without a matching entry in the table.
  EXPECT_EQ(AllKinds().size(), static_cast<std::size_t>(kEaseTweenerTypeCount));
}

TEST(Easing, OutOfRangeKindsGiveLinear) {
  // 0 is Linear itself, and 41 is the first value past the last kind, since 39 is BackEaseInOut
  // and its OutIn follows at 40.
  for (const int kind : {0, 41, -1, 1000}) {
    EXPECT_EQ(Easing::GetDelegate(static_cast<EaseTweenerType>(kind)), &Easing::Linear) << kind;
  }
  EXPECT_EQ(Easing::GetDelegate(static_cast<EaseTweenerType>(39)), &Easing::BackEaseInOut);
  EXPECT_EQ(GameUtil::Delegate(EaseTweenerType::QuadEaseIn), &Easing::QuadEaseIn);
}

TEST(Easing, ExactEndsAndOvershoots) {
  EXPECT_EQ(Easing::BounceEaseOut(1, 0, 1, 1), 1.0f);
  // The bare formula would give 3 + 5/1024 at time 0, so an exact 3 needs the end handled apart
  // from the curve. The same holds for ExpoEaseOut at its end.
  EXPECT_EQ(Easing::ExpoEaseIn(0, 3, 5, 1), 3.0f);
  EXPECT_EQ(Easing::ExpoEaseOut(1, 3, 5, 1), 8.0f);
  EXPECT_EQ(Easing::ElasticEaseOut(1, 3, 5, 1), 8.0f);
  EXPECT_GT(Easing::BackEaseOut(0.7f, 0, 1, 1), 1.0f);
  EXPECT_LT(Easing::BackEaseIn(0.2f, 0, 1, 1), 0.0f);
  EXPECT_GT(Easing::ElasticEaseOut(0.1f, 0, 1, 1), 1.0f);
  for (const float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
    // Both sine kinds run Out and then In, so they must agree all the way.
    EXPECT_FLOAT_EQ(Easing::SineEaseInOut(t, 0, 1, 1), Easing::SineEaseOutIn(t, 0, 1, 1)) << t;
  }
}

}  // namespace
}  // namespace GameLib::Tweener
