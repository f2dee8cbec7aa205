#pragma once
// The polygon booleans of the group influencers, with Clipper left out where bounds already decide the answer.
//
// The result is the region eng::BooleanOp gives (non-zero fill, 2 decimals); its vertex lists may differ (another
// start vertex or path order), so compare results by area and containment. Bounds are taken on Clipper's integer
// grid, so a clip "far away" shares no point with the subject even after rounding:
// - difference or intersection: clip paths whose bounds miss the subject's add nothing to the subject's region and
//   are left out of the call; with none left, a difference is the subject's own union and an intersection is empty;
// - union or xor: when the clip's bounds miss the subject's, the result is both own unions side by side.
#include "engine/geometry/path.h"
#include "light/clip_shape_cache.h"

namespace PolygonNs {

eng::PathsD CulledBooleanOp(eng::ClipType op, const eng::PathsD& subject, ClipShapeCache& subjectFacts,
                            const eng::PathsD& clip, ClipShapeCache& clipFacts, ClipCounters& counters);

// The same boolean, always through Clipper (counted).
eng::PathsD CountedBooleanOp(eng::ClipType op, const eng::PathsD& subject, const eng::PathsD& clip,
                             ClipCounters& counters);

}  // namespace PolygonNs
