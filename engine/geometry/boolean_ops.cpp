/*
 * Runs polygon booleans by converting double paths to integers, handing them to Clipper and
 * converting the result back. The named wrappers at the end all go through BooleanOp, which clamps
 * the precision, scales both inputs, executes and unscales. Input buffers, solution and clipper
 * live in one scratch object per thread, so BooleanOp clears the clipper before adding paths.
 * Failures are logged and come back as an empty result, as does input with no usable edges.
 */
#include "engine/geometry/boolean_ops.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <polyclipping/clipper.hpp>

#include "engine/core/log.h"
#include "engine/geometry/path_validation.h"

namespace eng {
namespace {

constexpr int kMaxPrecision = 8;
// Just under Clipper's hiRange (2^62 - 1), leaving room for the rounding of x * scale.
constexpr double kMaxScaled = 4.6e18;

// Indexed by the precision, so that must be clamped to the table's range before the lookup.
constexpr double kPowersOfTen[kMaxPrecision + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// These run every frame for the light polygon: keep the integer buffers and the clipper between calls.
struct Scratch {
  ClipperLib::Clipper clipper;
  ClipperLib::Paths subject;
  ClipperLib::Paths clip;
  ClipperLib::Paths solution;
};

// One scratch per thread lets threads run booleans at the same time without locking. Callers get a
// fresh copy from Unscale, so the next call may overwrite the buffers.
Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

ClipperLib::ClipType ToClipper(ClipType op) {
  switch (op) {
    case ClipType::Intersection: return ClipperLib::ctIntersection;
    case ClipType::Union: return ClipperLib::ctUnion;
    case ClipType::Difference: return ClipperLib::ctDifference;
    case ClipType::Xor: return ClipperLib::ctXor;
  }
  return ClipperLib::ctUnion;
}

ClipperLib::PolyFillType ToClipper(FillRule rule) {
  switch (rule) {
    case FillRule::EvenOdd: return ClipperLib::pftEvenOdd;
    case FillRule::NonZero: return ClipperLib::pftNonZero;
    case FillRule::Positive: return ClipperLib::pftPositive;
    case FillRule::Negative: return ClipperLib::pftNegative;
  }
  return ClipperLib::pftNonZero;
}

// Fills `out` with the usable paths, reusing the capacity left by earlier calls.
void Scale(const PathsD& in, double scale, geometry_detail::RangeReport& report, ClipperLib::Paths& out) {
  // Counts accepted paths and is also the next slot to write, so skipped paths leave no gaps.
  std::size_t count = 0;
  for (const PathD& path : in) {
    if (!report.Accept(path)) continue;
    if (count == out.size()) out.emplace_back();
    ClipperLib::Path& target = out[count++];
    target.clear();
    target.reserve(path.size());
    // At scale 100, 1.234 becomes 123 and later returns as 1.23; -0.125 becomes -13, since llround
    // rounds halves away from zero.
    for (const PointD& p : path) target.emplace_back(std::llround(p.x * scale), std::llround(p.y * scale));
  }
  // Drops paths left over from an earlier call with more input, which would otherwise join this
  // operation.
  out.resize(count);
}

PathsD Unscale(const ClipperLib::Paths& in, double scale) {
  PathsD out;
  out.reserve(in.size());
  for (const ClipperLib::Path& path : in) {
    PathD& target = out.emplace_back();
    target.reserve(path.size());
    // Division, not multiplication by 10^-p: n / 100 is the double nearest the decimal n * 0.01.
    for (const ClipperLib::IntPoint& p : path) {
      target.push_back({static_cast<double>(p.X) / scale, static_cast<double>(p.Y) / scale});
    }
  }
  return out;
}

}  // namespace

PathsD BooleanOp(ClipType op, const PathsD& subject, const PathsD& clip, FillRule rule, int precision) {
  if (precision < 0 || precision > kMaxPrecision) {
    Log::ErrorF("Geometry boolean: precision {} is outside [0, {}], clamped", precision, kMaxPrecision);
    precision = std::clamp(precision, 0, kMaxPrecision);
  }
  const double scale = kPowersOfTen[precision];
  Scratch& scratch = ThreadScratch();
  try {
    // The limit is in unscaled units: at precision 2 it is 4.6e18 / 100 = 4.6e16.
    geometry_detail::RangeReport report("Geometry boolean", kMaxScaled / scale);
    Scale(subject, scale, report, scratch.subject);
    Scale(clip, scale, report, scratch.clip);
    scratch.clipper.Clear();
    // Both results are stored first, so an empty subject cannot short-circuit adding the clip; a
    // union with only one side present still works.
    const bool addedSubject = scratch.clipper.AddPaths(scratch.subject, ClipperLib::ptSubject, true);
    const bool addedClip = scratch.clipper.AddPaths(scratch.clip, ClipperLib::ptClip, true);
    // With no edges at all Clipper reports failure; for us that is simply an empty result.
    if (!addedSubject && !addedClip) return {};
    const ClipperLib::PolyFillType fill = ToClipper(rule);
    if (!scratch.clipper.Execute(ToClipper(op), scratch.solution, fill, fill)) {
      Log::Error("Geometry boolean: Clipper failed to execute");
      return {};
    }
    scratch.clipper.Clear();
    return Unscale(scratch.solution, scale);
  } catch (const std::exception& error) {
    // An exception can leave paths half added, so they are released here too.
    scratch.clipper.Clear();
    Log::ErrorF("Geometry boolean: {}", error.what());
    return {};
  }
}

PathsD Union(const PathsD& subject, const PathsD& clip, FillRule rule, int precision) {
  return BooleanOp(ClipType::Union, subject, clip, rule, precision);
}

// With no clip, the fill rule alone decides: where two subject squares overlap with the same
// winding, NonZero fuses them and EvenOdd cuts the overlap out.
PathsD Union(const PathsD& subject, FillRule rule, int precision) {
  return BooleanOp(ClipType::Union, subject, {}, rule, precision);
}

PathsD Difference(const PathsD& subject, const PathsD& clip, FillRule rule, int precision) {
  return BooleanOp(ClipType::Difference, subject, clip, rule, precision);
}

PathsD Intersect(const PathsD& subject, const PathsD& clip, FillRule rule, int precision) {
  return BooleanOp(ClipType::Intersection, subject, clip, rule, precision);
}

PathsD Xor(const PathsD& subject, const PathsD& clip, FillRule rule, int precision) {
  return BooleanOp(ClipType::Xor, subject, clip, rule, precision);
}

}  // namespace eng
