#pragma once
// Polygon booleans over Clipper's integer engine.
//
// Coordinates are multiplied by 10^precision and rounded half away from zero, so precision 2 keeps exactly two
// decimals; results are divided back (each output coordinate is the double nearest a multiple of 10^-precision).
// Subject and clip are closed polygons read under the same fill rule. Results are closed polygons: outer contours
// counter-clockwise, holes clockwise.
//
// Skipped input: paths with fewer than 3 points or a NaN coordinate (silently), and paths with a coordinate whose
// magnitude exceeds 4.6e18 / 10^precision (Clipper's integer range; infinity included), which logs one error per call.
// Precision is clamped to [0, 8] with a logged error.
#include "engine/geometry/path.h"

namespace eng {

PathsD BooleanOp(ClipType op, const PathsD& subject, const PathsD& clip, FillRule rule = FillRule::NonZero,
                 int precision = 2);

PathsD Union(const PathsD& subject, const PathsD& clip, FillRule rule = FillRule::NonZero, int precision = 2);
// Self-union: merges the subject's own overlaps and resolves self-intersections.
PathsD Union(const PathsD& subject, FillRule rule = FillRule::NonZero, int precision = 2);
PathsD Difference(const PathsD& subject, const PathsD& clip, FillRule rule = FillRule::NonZero, int precision = 2);
PathsD Intersect(const PathsD& subject, const PathsD& clip, FillRule rule = FillRule::NonZero, int precision = 2);
PathsD Xor(const PathsD& subject, const PathsD& clip, FillRule rule = FillRule::NonZero, int precision = 2);

}  // namespace eng
