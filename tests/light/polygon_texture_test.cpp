/*
 * Checks the texel stream that ConvertToTexture writes for a group's paths: the layout of one
 * path, clockwise paths before the others, the run along rows and what happens when space ends.
 * GroupOf builds a group directly from paths, so no manager or owner is involved. Texel and
 * ExpectTexels then read the texture back by stream position. A path of n points takes n + 3
 * texels, and one more texel ends the stream.
 */
#include "light/polygon_texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/geometry/shapes.h"

namespace {

using eng::Color;
using PolygonNs::ConvertToTexture;
using PolygonNs::GamePolygonGroup;

// The boxes are derived from cacheData, so GenerateAABB must run after the paths are in place.
GamePolygonGroup GroupOf(eng::PathsD paths) {
  GamePolygonGroup group("g", 0);
  group.cacheData = std::move(paths);
  group.GenerateAABB();
  return group;
}

// Texel k of the stream.
Color Texel(const eng::Texture2D& texture, int k) { return texture.GetPixel(k % texture.width(), k / texture.width()); }

// The index from is the stream position of the first expected texel, so a second path can be
// checked without repeating the first.
void ExpectTexels(const eng::Texture2D& texture, const std::vector<Color>& expected, int from = 0) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int k = from + static_cast<int>(i);
    EXPECT_TRUE(Texel(texture, k).ExactlyEquals(expected[i])) << "texel " << k << ": " << Texel(texture, k);
  }
}

TEST(PolygonTextureTest, CounterClockwiseTriangleTakesSevenTexels) {
  eng::Texture2D texture(512, 512);
  const auto written = ConvertToTexture(texture, GroupOf({{{1, 2}, {4, 2}, {2, 5}}}));
  EXPECT_EQ(written.texels, 7u);
  EXPECT_EQ(written.pathsLeftOut, 0u);
  ExpectTexels(texture, {{5, 2, 1, 4}, {4, 1, 0, 1}, {1, 2, 0, 1}, {4, 2, 0, 1}, {2, 5, 0, 1}, {1, 2, 0, 1},
                         {0, 0, 0, 0}});
  EXPECT_EQ(texture.applyCount(), 1u);
  EXPECT_FALSE(texture.hasPendingChanges());
}

TEST(PolygonTextureTest, ClockwisePathsComeFirst) {
  eng::Texture2D texture(512, 512);
  const eng::PathD ccw = test::Rect(0, 0, 1, 1);
  const eng::PathD cw = test::Reversed(test::Rect(5, 5, 6, 7));
  (void)ConvertToTexture(texture, GroupOf({ccw, cw}));
  // The clockwise path was passed second but is written first, with -1 as its orientation. Its
  // four points take texels 0 to 6, so the other path starts at 7 and the terminator lands on 14.
  ExpectTexels(texture, {{7, 5, 5, 6}, {5, -1, 0, 1}, {5, 7, 0, 1}});
  ExpectTexels(texture, {{1, 0, 0, 1}, {5, 1, 0, 1}, {0, 0, 0, 1}}, 7);
  ExpectTexels(texture, {{0, 0, 0, 0}}, 14);
}

TEST(PolygonTextureTest, StreamRunsAlongRowsAndLeavesLaterTexelsAlone) {
  eng::Texture2D texture(4, 4);
  const eng::PathD eight{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};  // 11 texels
  (void)ConvertToTexture(texture, GroupOf({eight}));
  EXPECT_TRUE(texture.GetPixel(0, 2).ExactlyEquals(Color(1, 1, 0, 1))) << "texel 8 (the seventh point) starts row 2";
  EXPECT_TRUE(texture.GetPixel(3, 2).ExactlyEquals(Color(0, 0, 0, 0))) << "terminator at texel 11";

  (void)ConvertToTexture(texture, GroupOf({}));
  EXPECT_TRUE(texture.GetPixel(0, 0).ExactlyEquals(Color(0, 0, 0, 0))) << "an empty result is only a terminator";
  // The 9 is the old path's eight points plus the repeated first one; the second write touched
  // only texel 0.
  EXPECT_TRUE(texture.GetPixel(1, 0).ExactlyEquals(Color(9, 1, 0, 1))) << "what follows stays from before";
  EXPECT_EQ(texture.applyCount(), 2u);
}

TEST(PolygonTextureTest, PathsThatDoNotFitAreLeftOutAndTheTerminatorAlwaysFits) {
  // 16 texels: a path of n points fits while n + 3 texels leave one for the terminator.
  const eng::PathD twelve(12, eng::PointD{1, 1});
  // Needs 16 texels for itself, which leaves none of the 16 for the terminator.
  const eng::PathD thirteen(13, eng::PointD{2, 2});
  const eng::PathD one{{3, 3}};
  const struct {
    eng::PathsD paths;
    std::size_t texels;
    std::size_t leftOut;
  } cases[] = {
      {{twelve}, 16, 0},           // exactly full
      {{thirteen}, 1, 1},          // one texel too many
      {{thirteen, one}, 5, 1},     // a later path that fits is still written
      {{one, twelve, one}, 9, 1},  // 4 + 4 + terminator; the twelve no longer fits
  };
  // A new texture for each case, so no texels of an earlier case can satisfy the checks.
  for (const auto& c : cases) {
    eng::Texture2D texture(4, 4);
    const auto written = ConvertToTexture(texture, GroupOf(c.paths));
    EXPECT_EQ(written.texels, c.texels);
    EXPECT_EQ(written.pathsLeftOut, c.leftOut);
    // The returned count includes the terminator, so the last texel counted must be the zero one,
    // even when no path was written.
    EXPECT_TRUE(Texel(texture, static_cast<int>(written.texels) - 1).ExactlyEquals(Color(0, 0, 0, 0)));
  }
}

}  // namespace
