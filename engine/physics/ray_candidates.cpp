/*
 * Keeps a flat list of fixture boxes around an area, sorted by fixture address, and answers
 * segment and point queries from a grid laid over it. Gather fills the list; Add and Remove only
 * note changes, which Covers merges in. Along and At build the grid when it is out of date, but
 * they do not merge pending changes, so a true Covers must come before them. Both return member
 * vectors that their next call overwrites, holding pointers into the list that a later merge or
 * gathering invalidates.
 */
#include "engine/physics/ray_candidates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace eng {
namespace {

constexpr float kCell = 1.0f;
constexpr float kSlack = RayCandidates::kSlack;

// Candidates are kept in fixture address order.
bool Before(const RayCandidates::Candidate& candidate, const b2Fixture* fixture) {
  // std::less gives a total order over unrelated pointers, which the built-in < does not promise.
  return std::less<>{}(candidate.fixture, fixture);
}
bool ByAddress(const RayCandidates::Candidate& a, const RayCandidates::Candidate& b) { return Before(a, b.fixture); }

bool Holds(const b2AABB& outer, const b2AABB& inner) {
  return inner.lowerBound.x >= outer.lowerBound.x && inner.lowerBound.y >= outer.lowerBound.y &&
         inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

}  // namespace

// On false the noted changes stay pending; a Gather that follows discards them, since it reads the
// world afresh.
bool RayCandidates::Covers(std::uint64_t revision, const b2AABB& box) {
  if (!gathered_ || revision != revision_ || !Holds(area_, box)) return false;
  Settle();
  return true;
}

// Candidates stay in fixture address order, as a gathering leaves them, so that a patched set is the one gathering
// again would give. A rebuild makes and destroys many fixtures at once: they are noted, and the candidates are
// brought up to date once, when next used.
void RayCandidates::Add(const b2Fixture& fixture) {
  if (!gathered_) return;
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    const b2AABB& box = fixture.GetAABB(child);
    // The same overlap test as in Gather, so a patched list and a gathered one agree on what
    // belongs.
    if (b2TestOverlap(box, area_)) added_.push_back({&fixture, child, box});
  }
}

void RayCandidates::Remove(const b2Fixture& fixture) {
  if (!gathered_) return;
  // A destroyed fixture's address may be reused for one made after it: the one noted as made goes too, and the
  // gathered one is marked gone, to be dropped before the new one comes in.
  std::erase_if(added_, [&fixture](const Candidate& c) { return c.fixture == &fixture; });
  // The children of one fixture sit side by side, so one binary search finds them all. Only the
  // child is overwritten: the address stays as the sort key, keeping later searches valid.
  for (auto at = std::lower_bound(candidates_.begin(), candidates_.end(), &fixture, Before);
       at != candidates_.end() && at->fixture == &fixture; ++at) {
    at->child = kGone;
    changed_ = true;
  }
}

void RayCandidates::Settle() {
  if (!changed_ && added_.empty()) return;
  std::erase_if(candidates_, [](const Candidate& c) { return c.child == kGone; });
  // Children of one fixture compare equal, so a stable sort is needed to keep them in the
  // ascending order Add pushed them.
  std::stable_sort(added_.begin(), added_.end(), ByAddress);
  // An offset, not an iterator, because the insert may reallocate. With 5 kept and 2 added, the
  // merge joins [0, 5) with [5, 7).
  const auto middle = static_cast<std::ptrdiff_t>(candidates_.size());
  candidates_.insert(candidates_.end(), added_.begin(), added_.end());
  std::inplace_merge(candidates_.begin(), candidates_.begin() + middle, candidates_.end(), ByAddress);
  added_.clear();
  changed_ = false;
  // The grid stores positions in candidates_, which have just shifted.
  indexed_ = false;
}

void RayCandidates::Gather(const b2World& world, std::uint64_t revision, const b2AABB& area) {
  gathered_ = true;
  // Settle leaves the version alone, so fan memos survive patches and end only on a new gathering.
  ++version_;
  added_.clear();
  changed_ = false;
  revision_ = revision;
  area_ = area;
  found_.clear();
  FixtureCollector collector(found_);
  world.QueryAABB(&collector, area);
  // One report per proxy: a fixture of several children comes more than once.
  std::sort(found_.begin(), found_.end(), std::less<>{});
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  candidates_.clear();
  for (b2Fixture* fixture : found_) {
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      const b2AABB& box = fixture->GetAABB(child);
      // Box2D's tree holds fattened boxes, and a fixture may be reported for another child, so
      // each child's own box is tested again.
      if (b2TestOverlap(box, area)) candidates_.push_back({fixture, child, box});
    }
  }
  indexed_ = false;
}

void RayCandidates::Index() {
  indexed_ = true;
  const b2AABB& area = area_;
  columns_ = std::max(1, static_cast<int>(std::ceil((area.upperBound.x - area.lowerBound.x) / kCell)));
  rows_ = std::max(1, static_cast<int>(std::ceil((area.upperBound.y - area.lowerBound.y) / kCell)));
  // The slack files a box spanning x 2.0 to 2.5 (area starting at 0) in columns 1 and 2. Clamping
  // puts parts beyond the area in the border cells.
  auto cellRange = [&](const b2AABB& box, int& x0, int& y0, int& x1, int& y1) {
    x0 = std::clamp(static_cast<int>(std::floor((box.lowerBound.x - kSlack - area.lowerBound.x) / kCell)), 0, columns_ - 1);
    y0 = std::clamp(static_cast<int>(std::floor((box.lowerBound.y - kSlack - area.lowerBound.y) / kCell)), 0, rows_ - 1);
    x1 = std::clamp(static_cast<int>(std::floor((box.upperBound.x + kSlack - area.lowerBound.x) / kCell)), 0, columns_ - 1);
    y1 = std::clamp(static_cast<int>(std::floor((box.upperBound.y + kSlack - area.lowerBound.y) / kCell)), 0, rows_ - 1);
  };
  // A counting sort: counts go one slot late, so the running sum turns them into starts. Counts 2,
  // 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
  cellStart_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
  for (const Candidate& c : candidates_) {
    int x0, y0, x1, y1;
    cellRange(c.box, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<std::size_t>(CellIndex(x, y) + 1)];
    }
  }
  for (std::size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
  cellItems_.assign(static_cast<std::size_t>(cellStart_.back()), 0);
  // Write cursors, one per cell, advanced while cellStart_ stays intact for lookups.
  std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    int x0, y0, x1, y1;
    cellRange(candidates_[i].box, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) cellItems_[static_cast<std::size_t>(fill[CellIndex(x, y)]++)] = static_cast<int>(i);
    }
  }
  // Along raises query_ before visiting, so marks of 0 never match the first query.
  seen_.assign(candidates_.size(), 0);
  query_ = 0;
}

void RayCandidates::Visit(int cell, b2Vec2 from, b2Vec2 to) {
  for (int k = cellStart_[static_cast<std::size_t>(cell)]; k < cellStart_[static_cast<std::size_t>(cell) + 1]; ++k) {
    const int index = cellItems_[static_cast<std::size_t>(k)];
    if (seen_[static_cast<std::size_t>(index)] == query_) continue;
    // Marked before the box test, so a box filed in several cells is tested once per query even
    // when it misses.
    seen_[static_cast<std::size_t>(index)] = query_;
    const Candidate& candidate = candidates_[static_cast<std::size_t>(index)];
    float enter = 0.0f;
    if (Meets(candidate.box, from, to, enter)) crossings_.push_back({&candidate, enter});
  }
}

const std::vector<RayCandidates::Crossing>& RayCandidates::Along(b2Vec2 from, b2Vec2 to) {
  // Must precede the increment below, as Index resets query_ and sizes seen_.
  if (!indexed_) Index();
  crossings_.clear();
  if (++query_ == 0) {  // wrapped: no stale mark may look current
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  // The cells the segment passes, in order (Amanatides and Woo). Where it leaves a cell close to a corner, both cells
  // beside the corner are visited, so rounding there loses nothing; boxes are filed with slack for the same reason.
  auto cellOf = [&](float v, float low, int count) {
    return std::clamp(static_cast<int>(std::floor((v - low) / kCell)), 0, count - 1);
  };
  int x = cellOf(from.x, area_.lowerBound.x, columns_);
  int y = cellOf(from.y, area_.lowerBound.y, rows_);
  const int lastX = cellOf(to.x, area_.lowerBound.x, columns_);
  const int lastY = cellOf(to.y, area_.lowerBound.y, rows_);
  const b2Vec2 d = to - from;
  const int stepX = d.x > 0 ? 1 : -1, stepY = d.y > 0 ? 1 : -1;
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // The fraction of the segment needed to cross one cell: 0.25 when d.x is 4.
  const float deltaX = d.x != 0.0f ? kCell / std::abs(d.x) : kNever;
  const float deltaY = d.y != 0.0f ? kCell / std::abs(d.y) : kNever;
  auto firstCrossing = [&](float start, float low, int cell, int step, float delta) {
    // Without this, a start exactly on the line would give zero times infinity, a NaN.
    if (delta == kNever) return kNever;
    const float line = low + kCell * static_cast<float>(step > 0 ? cell + 1 : cell);
    // Starting at 0.25 in cell 0 with d.x 4, the line at 1 is met at 0.75 * 0.25 = 0.1875, the
    // next at 0.4375.
    return std::abs(line - start) / kCell * delta;
  };
  float nextX = firstCrossing(from.x, area_.lowerBound.x, x, stepX, deltaX);
  float nextY = firstCrossing(from.y, area_.lowerBound.y, y, stepY, deltaY);
  Visit(CellIndex(x, y), from, to);
  const int maxSteps = columns_ + rows_ + 2;
  for (int n = 0; n < maxSteps && (x != lastX || y != lastY); ++n) {
    // Both next crossings lie past the segment's end, so rounding put the last cell out of reach.
    if (std::min(nextX, nextY) > 1.0f) break;
    constexpr float kNearCorner = 1e-4f;
    if (std::abs(nextX - nextY) <= kNearCorner) {
      if (x + stepX >= 0 && x + stepX < columns_) Visit(CellIndex(x + stepX, y), from, to);
      if (y + stepY >= 0 && y + stepY < rows_) Visit(CellIndex(x, y + stepY), from, to);
    }
    if (nextX < nextY) {
      x += stepX;
      nextX += deltaX;
    } else {
      y += stepY;
      nextY += deltaY;
    }
    if (x < 0 || x >= columns_ || y < 0 || y >= rows_) break;
    Visit(CellIndex(x, y), from, to);
  }
  return crossings_;
}

// One cell is enough, since boxes are filed with the same slack HoldsPoint allows. A candidate
// appears at most once per cell, so no marks are needed.
const std::vector<const RayCandidates::Candidate*>& RayCandidates::At(b2Vec2 point) {
  if (!indexed_) Index();
  out_.clear();
  const int cx = std::clamp(static_cast<int>(std::floor((point.x - area_.lowerBound.x) / kCell)), 0, columns_ - 1);
  const int cy = std::clamp(static_cast<int>(std::floor((point.y - area_.lowerBound.y) / kCell)), 0, rows_ - 1);
  const int cell = CellIndex(cx, cy);
  for (int k = cellStart_[static_cast<std::size_t>(cell)]; k < cellStart_[static_cast<std::size_t>(cell) + 1]; ++k) {
    const Candidate& candidate = candidates_[static_cast<std::size_t>(cellItems_[static_cast<std::size_t>(k)])];
    if (HoldsPoint(candidate.box, point)) out_.push_back(&candidate);
  }
  return out_;
}

}  // namespace eng
