#include "light/culled_boolean.h"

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

// Bounds first, as they are cheap and usually settle it; the exact test only where they overlap.
bool ShareNoPoint(const eng::PathsD& subject, ClipShapeCache& subjectFacts, const eng::PathsD& clip,
                  ClipShapeCache& clipFacts) {
  if (!subjectFacts.GridBounds(subject).Overlaps(clipFacts.GridBounds(clip))) return true;
  return RegionsApart(subjectFacts.Grid(subject), clipFacts.Grid(clip));
}

}  // namespace

eng::PathsD CountedBooleanOp(eng::ClipType op, const eng::PathsD& subject, const eng::PathsD& clip,
                             ClipCounters& counters) {
  ++counters.clipperCalls;
  return eng::BooleanOp(op, subject, clip, eng::FillRule::NonZero, kClipPrecision);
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
    const eng::PathsD part = CountedBooleanOp(op, strip.shape, clip, counters);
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
  if (!apart) return CountedBooleanOp(op, subject, clip, counters);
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
