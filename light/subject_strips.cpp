/*
 * Decides whether a subject is large enough to divide, and divides it by repeated halving. Box
 * coordinates are whole grid steps of 1/100 unit, and strip lines are computed in those steps
 * before being scaled to doubles. Each strip that keeps some shape gets its own fact cache.
 */
#include "light/subject_strips.h"

#include "engine/geometry/boolean_ops.h"
#include "light/clip_shape_cache.h"
#include "light/grid_shape.h"

namespace PolygonNs {
namespace {

constexpr std::size_t kStripPoints = 512;
constexpr double kGridScale = 100.0;  // 10^kClipPrecision
constexpr std::int64_t kStripSteps = static_cast<std::int64_t>(kStripWidth * kGridScale);

eng::PathsD Slab(double left, double right, double bottom, double top) {
  return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

// Halves the part at a strip line, recursively: every level reads each point once, so the cut costs a few
// Clipper passes over the subject rather than one per strip.
void Cut(const eng::PathsD& part, std::int64_t firstLine, int first, int count, double bottom, double top,
         std::vector<SubjectStrip>& strips, ClipCounters& counters) {
  // An empty part needs no more Clipper calls; its strips stay empty and are erased at the end.
  if (part.empty()) return;
  if (count == 1) {
    strips[static_cast<std::size_t>(first)].shape = part;
    return;
  }
  // With 5 strips the left half takes 2 and the right half 3, so odd counts lose none.
  const int half = count / 2;
  const double left = static_cast<double>(firstLine + first * kStripSteps) / kGridScale;
  // Both halves use this same value as their shared edge. From a first line of -250, strip 1
  // begins at step 150, which is x = 1.5.
  const double middle = static_cast<double>(firstLine + (first + half) * kStripSteps) / kGridScale;
  const double right = static_cast<double>(firstLine + (first + count) * kStripSteps) / kGridScale;
  counters.clipperCalls += 2;
  Cut(eng::Intersect(part, Slab(left, middle, bottom, top), eng::FillRule::NonZero, kClipPrecision), firstLine,
      first, half, bottom, top, strips, counters);
  Cut(eng::Intersect(part, Slab(middle, right, bottom, top), eng::FillRule::NonZero, kClipPrecision), firstLine,
      first + half, count - half, bottom, top, strips, counters);
}

}  // namespace

bool WorthStrips(const GridShape& subject) {
  if (!subject.exact) return false;
  std::size_t points = 0;
  for (const auto& path : subject.paths) points += path.size();
  // Widened before subtracting so that far-apart edges cannot overflow an int. The width must
  // exceed 800 steps, which means at least 3 strips.
  const std::int64_t width = std::int64_t{subject.box.maxX} - subject.box.minX;
  return points >= kStripPoints && width > 2 * kStripSteps;
}

std::vector<SubjectStrip> CutIntoStrips(const eng::PathsD& selfUnion, const GridShape& subject,
                                        ClipCounters& counters) {
  const std::int64_t width = std::int64_t{subject.box.maxX} - subject.box.minX;
  // The extra strip covers the remainder: a width of 1000 steps gives 3 strips reaching to 1200.
  const int count = static_cast<int>(width / kStripSteps + 1);
  std::vector<SubjectStrip> strips(static_cast<std::size_t>(count));
  // A margin above and below, so the slabs' own edges never touch the subject.
  const double bottom = static_cast<double>(subject.box.minY) / kGridScale - 1.0;
  const double top = static_cast<double>(subject.box.maxY) / kGridScale + 1.0;
  Cut(selfUnion, subject.box.minX, 0, count, bottom, top, strips, counters);
  // After this a strip's index no longer tells its position along x.
  std::erase_if(strips, [](const SubjectStrip& strip) { return strip.shape.empty(); });
  for (SubjectStrip& strip : strips) strip.facts = std::make_unique<ClipShapeCache>();
  return strips;
}

}  // namespace PolygonNs
