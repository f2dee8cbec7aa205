/*
 * Works out facts about a path set on demand and answers repeat calls from the stored result, with
 * one flag per fact. The facts build on each other: the self union checks the grid bounds first,
 * and cutting strips takes both the grid shape and the self union.
 */
#include "light/clip_shape_cache.h"

#include <cmath>

#include "engine/geometry/boolean_ops.h"

namespace PolygonNs {
namespace {

constexpr double kGridScale = 100.0;  // 10^kClipPrecision

// Rounding is monotonic, so the rounded bounds are the bounds of the rounded points.
eng::PathBounds OnGrid(eng::PathBounds bounds) {
  // Empty bounds skip the scaling, so SelfUnion can still recognise them as empty.
  if (bounds.empty()) return bounds;
  return {std::round(bounds.minX * kGridScale), std::round(bounds.minY * kGridScale),
          std::round(bounds.maxX * kGridScale), std::round(bounds.maxY * kGridScale)};
}

}  // namespace

// The strips must be dropped as well as their flag, since Strips returns the pointer even when it
// decides against cutting; old strips would otherwise answer for the new paths.
void ClipShapeCache::Reset() {
  haveBounds_ = false;
  haveGrid_ = false;
  haveSelfUnion_ = false;
  haveStrips_ = false;
  strips_.reset();
}

const eng::PathBounds& ClipShapeCache::GridBounds(const eng::PathsD& paths) {
  if (!haveBounds_) {
    bounds_ = OnGrid(eng::GetBounds(paths));
    haveBounds_ = true;
  }
  return bounds_;
}

const GridShape& ClipShapeCache::Grid(const eng::PathsD& paths) {
  if (!haveGrid_) {
    ToGridShape(paths, kGridScale, grid_);
    haveGrid_ = true;
  }
  return grid_;
}

const eng::PathsD& ClipShapeCache::SelfUnion(const eng::PathsD& paths, ClipCounters& counters) {
  if (!haveSelfUnion_) {
    if (GridBounds(paths).empty()) {
      selfUnion_.clear();  // nothing Clipper would read
    } else {
      ++counters.clipperCalls;
      selfUnion_ = eng::Union(paths, eng::FillRule::NonZero, kClipPrecision);
    }
    haveSelfUnion_ = true;
  }
  return selfUnion_;
}

std::vector<SubjectStrip>* ClipShapeCache::Strips(const eng::PathsD& paths, ClipCounters& counters) {
  if (!haveStrips_) {
    // Set before the test, so that a null answer is remembered too.
    haveStrips_ = true;
    if (WorthStrips(Grid(paths))) {
      strips_ = std::make_shared<std::vector<SubjectStrip>>(CutIntoStrips(SelfUnion(paths, counters), Grid(paths),
                                                                          counters));
    }
  }
  return strips_.get();
}

}  // namespace PolygonNs
