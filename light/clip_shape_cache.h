#pragma once
// Facts about one path set that the culled booleans need, each worked out on first use and kept until Reset. The
// holder resets it whenever the paths change; every call must pass the same paths in between.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry/bounds.h"
#include "engine/geometry/path.h"
#include "light/grid_shape.h"
#include "light/subject_strips.h"

namespace PolygonNs {

struct ClipCounters {
  std::uint64_t clipperCalls = 0;      // booleans sent to Clipper, own unions included
  std::uint64_t culledOperations = 0;  // booleans answered without Clipper: the two regions share no point
};

// The polygon booleans of this subsystem: non-zero fill, 2 decimals.
inline constexpr int kClipPrecision = 2;

class ClipShapeCache {
 public:
  void Reset();

  // Bounds on Clipper's integer grid (coordinates times 100, rounded as Clipper rounds them), so that two sets
  // whose grid bounds do not overlap share no point in Clipper's eyes.
  const eng::PathBounds& GridBounds(const eng::PathsD& paths);
  // The set as Clipper reads it, for the exact test of whether two regions meet when their bounds do.
  const GridShape& Grid(const eng::PathsD& paths);
  // The set's own non-zero union at 2 decimals: what a boolean with a clip apart from it leaves.
  const eng::PathsD& SelfUnion(const eng::PathsD& paths, ClipCounters& counters);
  // The set cut into strips when it is large enough for that to pay, else null.
  std::vector<SubjectStrip>* Strips(const eng::PathsD& paths, ClipCounters& counters);

 private:
  bool haveBounds_ = false;
  bool haveGrid_ = false;
  bool haveSelfUnion_ = false;
  bool haveStrips_ = false;
  eng::PathBounds bounds_;
  GridShape grid_;  // kept through Reset for its storage
  eng::PathsD selfUnion_;
  std::shared_ptr<std::vector<SubjectStrip>> strips_;  // null when not worth it
};

}  // namespace PolygonNs
