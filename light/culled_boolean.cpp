#include "light/culled_boolean.h"

#include "engine/core/math/half_plane_clip.h"
#include "engine/geometry/boolean_ops.h"

namespace PolygonNs {
namespace {

eng::PathsD SideBySide(const eng::PathsD& first, const eng::PathsD& second) {
  eng::PathsD out;
  out.reserve(first.size() + second.size());
  out.insert(out.end(), first.begin(), first.end());
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

}  // namespace

bool ShareNoPoint(const eng::PathsD& subject, ClipShapeCache& subjectFacts, const eng::PathsD& clip,
                  ClipShapeCache& clipFacts) {
  // Bounds first, as they are cheap and usually settle it; the exact test only where they overlap.
  if (!subjectFacts.GridBounds(subject).Overlaps(clipFacts.GridBounds(clip))) return true;
  return RegionsApart(subjectFacts.Grid(subject), clipFacts.Grid(clip));
}

eng::PathsD CountedBooleanOp(eng::ClipType op, const eng::PathsD& subject, const eng::PathsD& clip,
                             ClipCounters& counters) {
  ++counters.clipperCalls;
  return eng::BooleanOp(op, subject, clip, eng::FillRule::NonZero, kClipPrecision);
}

namespace {

// Beyond the subject's bounds a clip changes nothing of a difference or an intersection, so a large clip (the light's
// fan) is cut to them, with a margin so that its new edges keep off the subject, and Clipper reads a few of its edges
// rather than all. Vertices Clipper computes where edges cross may then round the other way (see the header).
constexpr std::size_t kTrimmedClipPoints = 128;

std::size_t PointCount(const eng::PathsD& paths) {
  std::size_t points = 0;
  for (const eng::PathD& path : paths) points += path.size();
  return points;
}

eng::PathsD TrimmedClip(const eng::PathsD& clip, const eng::PathBounds& subjectGridBounds) {
  constexpr double kGridScale = 100.0;  // 10^kClipPrecision
  constexpr double kMargin = 0.05;
  const double box[2][2] = {{subjectGridBounds.minX / kGridScale - kMargin, subjectGridBounds.maxX / kGridScale + kMargin},
                            {subjectGridBounds.minY / kGridScale - kMargin, subjectGridBounds.maxY / kGridScale + kMargin}};
  eng::PathsD trimmed;
  eng::PathD cut, next;
  for (const eng::PathD& path : clip) {
    cut = path;
    for (int axis = 0; axis < 2 && cut.size() >= 3; ++axis) {
      eng::ClipToHalfPlane(cut, axis, box[axis][0], +1, next);
      eng::ClipToHalfPlane(next, axis, box[axis][1], -1, cut);
    }
    if (cut.size() >= 3) trimmed.push_back(cut);
  }
  return trimmed;
}

// A difference or intersection, with a large clip trimmed to the subject.
eng::PathsD LocalBooleanOp(eng::ClipType op, const eng::PathsD& subject, ClipShapeCache& subjectFacts,
                           const eng::PathsD& clip, ClipCounters& counters) {
  if (PointCount(clip) < kTrimmedClipPoints) return CountedBooleanOp(op, subject, clip, counters);
  return CountedBooleanOp(op, subject, TrimmedClip(clip, subjectFacts.GridBounds(subject)), counters);
}

}  // namespace

eng::PathsD LocalClip(const eng::PathsD& subject, ClipShapeCache& subjectFacts, const eng::PathsD& clip) {
  if (PointCount(clip) < kTrimmedClipPoints) return clip;
  return TrimmedClip(clip, subjectFacts.GridBounds(subject));
}

namespace {

// A difference or intersection strip by strip: only the strips the clip reaches go to Clipper.
eng::PathsD ByStrips(eng::ClipType op, std::vector<SubjectStrip>& strips, const eng::PathsD& clip,
                     ClipShapeCache& clipFacts, ClipCounters& counters) {
  eng::PathsD out;
  for (SubjectStrip& strip : strips) {
    if (ShareNoPoint(strip.shape, *strip.facts, clip, clipFacts)) {
      if (op == eng::ClipType::Difference) out.insert(out.end(), strip.shape.begin(), strip.shape.end());
      continue;
    }
    const eng::PathsD part = LocalBooleanOp(op, strip.shape, *strip.facts, clip, counters);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace

eng::PathsD CulledBooleanOp(eng::ClipType op, const eng::PathsD& subject, ClipShapeCache& subjectFacts,
                            const eng::PathsD& clip, ClipShapeCache& clipFacts, ClipCounters& counters) {
  const bool apart = ShareNoPoint(subject, subjectFacts, clip, clipFacts);
  // A subject cut into strips keeps answering in strips, so its paths stay the same from one answer to the next
  // wherever the clip has not reached.
  if (op == eng::ClipType::Difference || (op == eng::ClipType::Intersection && !apart)) {
    if (std::vector<SubjectStrip>* strips = subjectFacts.Strips(subject, counters)) {
      if (apart) ++counters.culledOperations;
      return ByStrips(op, *strips, clip, clipFacts, counters);
    }
  }
  if (!apart) {
    const bool local = op == eng::ClipType::Difference || op == eng::ClipType::Intersection;
    return local ? LocalBooleanOp(op, subject, subjectFacts, clip, counters)
                 : CountedBooleanOp(op, subject, clip, counters);
  }
  ++counters.culledOperations;
  switch (op) {
    case eng::ClipType::Difference: return subjectFacts.SelfUnion(subject, counters);
    case eng::ClipType::Intersection: return {};
    case eng::ClipType::Union:
    case eng::ClipType::Xor:
      return SideBySide(subjectFacts.SelfUnion(subject, counters), clipFacts.SelfUnion(clip, counters));
  }
  return CountedBooleanOp(op, subject, clip, counters);
}

}  // namespace PolygonNs
