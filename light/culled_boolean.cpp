#include "light/culled_boolean.h"

#include "engine/geometry/boolean_ops.h"

namespace PolygonNs {
namespace {

// The clip paths near the subject: `clip` itself when all are, else a copy of those that are (reusing the capacity
// of earlier calls).
const eng::PathsD& NearPaths(const eng::PathsD& clip, const std::vector<eng::Bounds>& clipBounds,
                             const eng::Bounds& subjectBounds) {
  std::size_t nearCount = 0;
  for (const eng::Bounds& bounds : clipBounds) nearCount += bounds.Overlaps(subjectBounds) ? 1 : 0;
  if (nearCount == clip.size()) return clip;
  thread_local eng::PathsD near;
  near.resize(nearCount);
  std::size_t count = 0;
  for (std::size_t i = 0; i < clip.size() && count < nearCount; ++i) {
    if (clipBounds[i].Overlaps(subjectBounds)) near[count++] = clip[i];
  }
  return near;
}

eng::PathsD SideBySide(const eng::PathsD& first, const eng::PathsD& second) {
  eng::PathsD out;
  out.reserve(first.size() + second.size());
  out.insert(out.end(), first.begin(), first.end());
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

}  // namespace

eng::PathsD CountedBooleanOp(eng::ClipType op, const eng::PathsD& subject, const eng::PathsD& clip,
                             ClipCounters& counters) {
  ++counters.clipperCalls;
  return eng::BooleanOp(op, subject, clip, eng::FillRule::NonZero, kClipPrecision);
}

eng::PathsD CulledBooleanOp(eng::ClipType op, const eng::PathsD& subject, ClipShapeCache& subjectFacts,
                            const eng::PathsD& clip, ClipShapeCache& clipFacts, ClipCounters& counters) {
  const eng::Bounds& subjectBounds = subjectFacts.GridBounds(subject);
  switch (op) {
    case eng::ClipType::Difference:
    case eng::ClipType::Intersection: {
      const eng::PathsD& near = NearPaths(clip, clipFacts.PathGridBounds(clip), subjectBounds);
      if (near.empty()) {
        ++counters.culledOperations;
        if (op == eng::ClipType::Intersection) return {};
        return subjectFacts.SelfUnion(subject, counters);
      }
      return CountedBooleanOp(op, subject, near, counters);
    }
    case eng::ClipType::Union:
    case eng::ClipType::Xor:
      if (clipFacts.GridBounds(clip).Overlaps(subjectBounds)) return CountedBooleanOp(op, subject, clip, counters);
      ++counters.culledOperations;
      return SideBySide(subjectFacts.SelfUnion(subject, counters), clipFacts.SelfUnion(clip, counters));
  }
  return CountedBooleanOp(op, subject, clip, counters);
}

}  // namespace PolygonNs
