#pragma once
// A fast path beside the GLU tessellator for the paths that large path sets mostly come to once they are cut into
// cells: a few simple paths, apart from one another or, in a group drawn in an opaque colour, overlapping. GLU's
// sweep costs about a third of a microsecond per vertex on such paths, most of it for setting up its mesh; clipping
// ears off each path costs a fraction of that.
#include "engine/geometry/path.h"
#include "engine/geometry/tessellator.h"
#include "engine/geometry/triangulate.h"

namespace eng::geometry_detail {

// Triangulates simple paths (no two of a path's edges meet but neighbours at their common point) under the non-zero
// or the even-odd rule, leaving out points repeated in a row and zero-width spikes, which enclose nothing. Triangles
// are counter-clockwise and made of the input's own points, indexed as Tessellate indexes them.
// - TriangleCover::Once: the paths must lie apart (none meets or lies inside another). Every point inside one of them
//   is then filled under either rule, whichever way the path turns, and the triangles cover that region once.
// - TriangleCover::AtLeastOnce, under the non-zero rule: when all turn the same way, the paths may also overlap, touch
//   or nest. The rule then fills every point inside any of them, and the triangles cover that region, twice or more
//   where paths overlap. A path that touches itself (a point of it on another part of it) is split there into parts,
//   taken when they turn the same way too. Paths that do not all turn the same way must lie apart as for Once.
//
// False for any other rule, when the paths are not of that shape, are not all usable as they stand (too few points, a
// NaN, a coordinate beyond the float range), are too large for clipping ears to pay, or a path could not be clipped
// to the end: `out` is then unspecified and the caller tessellates them in general.
bool EarClipRings(const PathsD& paths, FillRule rule, TriangleCover cover, Tessellation& out);

}  // namespace eng::geometry_detail
