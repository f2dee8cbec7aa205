#pragma once
// The fixtures around an area of the world, bucketed on a grid of unit cells, so that the many short rays a light
// casts in one place (its fan and the reflections off its mirrors) each test the fixtures along their own cells
// instead of walking Box2D's tree. A ray still meets exactly what the tree would give it: every fixture whose box
// meets the segment is tested with its shape's own ray cast, and a ray can only hit a shape inside its box.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

// Every fixture a world query reports, once per proxy.
class FixtureCollector : public b2QueryCallback {
 public:
  explicit FixtureCollector(std::vector<b2Fixture*>& found) : found_(found) {}
  bool ReportFixture(b2Fixture* fixture) override {
    found_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& found_;
};

class RayCandidates {
 public:
  struct Candidate {
    const b2Fixture* fixture;
    int child;
    b2AABB box;
  };

  // Whether the candidates were gathered from this revision of the world, for an area holding the box; when they
  // were, what Add and Remove noted since is brought in first. Walks and lookups come after it.
  bool Covers(std::uint64_t revision, const b2AABB& box);
  // Gathers every fixture whose box meets the area. They are filed in cells when first walked or looked up.
  void Gather(const b2World& world, std::uint64_t revision, const b2AABB& area);
  // A fixture was made (on a body that has proxies): it joins the candidates where its box meets their area.
  void Add(const b2Fixture& fixture);
  // The fixture is about to go: it leaves the candidates, so none is left pointing at a destroyed fixture.
  void Remove(const b2Fixture& fixture);
  // The simulation moved the fixture: it is a candidate where its new box meets their area, with that box.
  void Moved(const b2Fixture& fixture) {
    Remove(fixture);
    Add(fixture);
  }

  // A candidate whose box the segment meets, and the fraction along the segment where it enters the box (a little
  // before, never after, where it enters the fixture's own box).
  struct Crossing {
    const Candidate* candidate;
    float enter;
  };
  // Each candidate whose box meets the segment, once, about in order along it; the segment must lie in the area.
  const std::vector<Crossing>& Along(b2Vec2 from, b2Vec2 to);
  // Each candidate whose box holds the point.
  const std::vector<const Candidate*>& At(b2Vec2 point);
  // Every candidate gathered.
  const std::vector<Candidate>& all() const { return candidates_; }
  // Changes whenever the candidates are gathered anew.
  std::uint64_t version() const { return version_; }
  // Boxes are widened by this much, so a hit on a box's very edge is never missed to rounding.
  static constexpr float kSlack = 1e-4f;
  // Whether the box widened by kSlack holds the point.
  static bool HoldsPoint(const b2AABB& box, b2Vec2 point) {
    return point.x >= box.lowerBound.x - kSlack && point.x <= box.upperBound.x + kSlack &&
           point.y >= box.lowerBound.y - kSlack && point.y <= box.upperBound.y + kSlack;
  }
  // Whether the segment meets the box widened by kSlack (a slab test), and the fraction along it where it enters.
  static bool Meets(const b2AABB& box, b2Vec2 from, b2Vec2 to, float& enter) {
    enter = 0.0f;
    float leave = 1.0f;
    const b2Vec2 d = to - from;
    for (int axis = 0; axis < 2; ++axis) {
      const float start = axis == 0 ? from.x : from.y;
      const float delta = axis == 0 ? d.x : d.y;
      const float low = (axis == 0 ? box.lowerBound.x : box.lowerBound.y) - kSlack;
      const float high = (axis == 0 ? box.upperBound.x : box.upperBound.y) + kSlack;
      if (delta == 0.0f) {
        if (start < low || start > high) return false;
        continue;
      }
      float t0 = (low - start) / delta, t1 = (high - start) / delta;
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
      if (enter > leave) return false;
    }
    return true;
  }

 private:
  int CellIndex(int x, int y) const { return y * columns_ + x; }
  // Brings in what Add and Remove noted.
  void Settle();
  // Files the candidates in the area's cells.
  void Index();
  void Visit(int cell, b2Vec2 from, b2Vec2 to);

  static constexpr int kGone = -1;  // the child of a candidate whose fixture was removed, until Settle drops it

  bool gathered_ = false;
  bool indexed_ = false;
  bool changed_ = false;          // candidates marked gone
  std::vector<Candidate> added_;  // of fixtures made since the last Settle
  std::uint64_t revision_ = 0;
  std::uint64_t version_ = 0;
  b2AABB area_{};
  int columns_ = 0, rows_ = 0;
  std::vector<Candidate> candidates_;
  std::vector<int> cellStart_;   // candidates of cell c: cellItems_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<int> cellItems_;
  std::vector<std::uint32_t> seen_;  // per candidate: the last query that looked at it
  std::uint32_t query_ = 0;
  std::vector<b2Fixture*> found_;
  std::vector<const Candidate*> out_;
  std::vector<Crossing> crossings_;
};

}  // namespace eng
