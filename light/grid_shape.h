#pragma once
// A path set as Clipper's integer engine reads it, and an exact test that the non-zero regions of two such sets
// share no point: when it passes, a boolean of the two needs no Clipper.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/geometry/path.h"

namespace PolygonNs {

struct GridPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Closed box; the default one is empty and overlaps nothing.
struct GridBox {
  std::int32_t minX = std::numeric_limits<std::int32_t>::max();
  std::int32_t minY = std::numeric_limits<std::int32_t>::max();
  std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
  std::int32_t maxY = std::numeric_limits<std::int32_t>::min();

  bool Overlaps(const GridBox& other) const {
    return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
  }
  bool Contains(GridPoint p) const { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; }
  void Grow(GridPoint p);
};

struct GridEdge {
  GridPoint a, b;
  GridBox box;
};

struct GridShape {
  // False when a usable path has a coordinate beyond +/-(2^30 - 1) grid steps, where cross products would no longer
  // fit 64 bits; the rest is then left unfilled and the test never answers "apart".
  bool exact = false;
  std::vector<std::vector<GridPoint>> paths;  // only those Clipper reads: 3 points or more, no NaN
  std::vector<GridBox> pathBoxes;             // one per path
  GridBox box;
  std::vector<GridEdge> edges;  // every edge of every path, closing edges included, by box.minX
};

// Coordinates times `scale`, rounded as eng::BooleanOp rounds them (std::llround). Reuses `out`'s storage.
void ToGridShape(const eng::PathsD& paths, double scale, GridShape& out);

// True only when the two non-zero regions, outlines included, provably share no point: no edge of one meets
// (crosses, touches or overlaps) an edge of the other, and no path of either lies inside the other's region.
bool RegionsApart(const GridShape& first, const GridShape& second);

}  // namespace PolygonNs
