#pragma once
// The polygon booleans of the group influencers, with Clipper left out when the clip's bounds miss the subject's.
//
// Bounds are taken on Clipper's integer grid, so a clip "far away" shares no point with the subject even after
// rounding. Then a difference is the subject's own union, an intersection is empty, and a union or xor is both own
// unions side by side: the region eng::BooleanOp gives (non-zero fill, 2 decimals). Vertex lists and path order may
// differ, and so may vertices that Clipper computes where edges cross, which it rounds to the grid in a way that
// depends on every edge of the call, even far ones; compare results as regions.
#include "engine/geometry/path.h"
#include "light/clip_shape_cache.h"

namespace PolygonNs {

eng::PathsD CulledBooleanOp(eng::ClipType op, const eng::PathsD& subject, ClipShapeCache& subjectFacts,
                            const eng::PathsD& clip, ClipShapeCache& clipFacts, ClipCounters& counters);

// The same boolean, always through Clipper (counted).
eng::PathsD CountedBooleanOp(eng::ClipType op, const eng::PathsD& subject, const eng::PathsD& clip,
                             ClipCounters& counters);

}  // namespace PolygonNs
