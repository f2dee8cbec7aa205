#pragma once
// The polygon booleans of the group influencers, with Clipper left out when the subject's and the clip's regions
// share no point.
//
// That is decided on Clipper's integer grid (coordinates times 100, rounded as Clipper rounds them), so shapes "apart"
// are still apart after rounding. First the two sets' bounds; where they overlap, an exact integer test: no edge of
// one meets an edge of the other (touching at a vertex or along an edge counts as meeting) and no path of either
// lies inside the other's non-zero region, so a clip in a subject's notch or hole is culled, one inside its solid
// part is not. Sets with coordinates beyond about 1e7 always go to Clipper.
//
// Then a difference is the subject's own union, an intersection is empty, and a union or xor is both own unions side
// by side: the region eng::BooleanOp gives (non-zero fill, 2 decimals). Vertex lists and path order may differ, and
// so may vertices that Clipper computes where edges cross, which it rounds to the grid in a way that depends on every
// edge of the call, even far ones; compare results as regions.
//
// A large subject whose region the clip does meet is cut into strips (subject_strips.h) for a difference or an
// intersection, and only the strips the clip meets go to Clipper: the same region again, as more paths. A large clip
// is cut to the subject's bounds before a difference or an intersection, which leaves the region as it was.
#include "engine/geometry/path.h"
#include "light/clip_shape_cache.h"

namespace PolygonNs {

eng::PathsD CulledBooleanOp(eng::ClipType op, const eng::PathsD& subject, ClipShapeCache& subjectFacts,
                            const eng::PathsD& clip, ClipShapeCache& clipFacts, ClipCounters& counters);

// Whether the two sets' regions provably share no point on Clipper's grid: what lets a boolean skip Clipper.
bool ShareNoPoint(const eng::PathsD& subject, ClipShapeCache& subjectFacts, const eng::PathsD& clip,
                  ClipShapeCache& clipFacts);

// The clip a difference or intersection with this subject hands Clipper: a large one trimmed to the subject's bounds.
eng::PathsD LocalClip(const eng::PathsD& subject, ClipShapeCache& subjectFacts, const eng::PathsD& clip);

// The same boolean, always through Clipper (counted).
eng::PathsD CountedBooleanOp(eng::ClipType op, const eng::PathsD& subject, const eng::PathsD& clip,
                             ClipCounters& counters);

}  // namespace PolygonNs
