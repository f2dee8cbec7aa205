#pragma once
// A large subject (a level's ground outline) cut once into vertical strips, each its own non-zero union at
// 2 decimals. A difference or intersection with a clip that reaches a few strips then sends only those strips to
// Clipper, and the answer is the strips' answers side by side: the same region as the whole boolean (the strips
// meet along grid lines), in more paths. Clipper's cost grows much faster than the subject on long outlines.
#include <memory>
#include <vector>

#include "engine/geometry/path.h"

namespace PolygonNs {

class ClipShapeCache;
struct ClipCounters;
struct GridShape;

struct SubjectStrip {
  eng::PathsD shape;
  std::unique_ptr<ClipShapeCache> facts;
};

// Whether a subject is big enough for strips to pay.
bool WorthStrips(const GridShape& subject);

// The subject's own union cut into strips of kStripWidth along x, from its left edge; empty strips are left out.
std::vector<SubjectStrip> CutIntoStrips(const eng::PathsD& selfUnion, const GridShape& subject,
                                        ClipCounters& counters);

inline constexpr double kStripWidth = 4.0;

}  // namespace PolygonNs
