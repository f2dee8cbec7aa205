/*
 * Turns outlines in a collider's local space into Box2D fixtures on one body. ShapeSink maps the
 * points through the collider's offset and the placement, drops shapes that are degenerate or not
 * finite, and sends the rest through Create, which lists the fixture and tells the watcher.
 * FixturePatch joins such a sink to a removal step over the same list, so additions and removals
 * keep the body, list and watcher in step.
 */
#include "engine/physics/shape_sink.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"

namespace eng {

using physics_detail::IsFinite;
using physics_detail::ToB2;

namespace {
// Box2D welds polygon points closer than this (squared) and asserts when fewer than 3 remain.
constexpr float kWeldDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
}  // namespace

bool Placement2D::IsFinite() const {
  return physics_detail::IsFinite(origin) && physics_detail::IsFinite(axisX) && physics_detail::IsFinite(axisY);
}

// Compares component by component with an absolute tolerance: 1.00005 is near 1, 1.0002 is not.
// NaN is near nothing, itself included.
bool Placement2D::Near(const Placement2D& other) const {
  constexpr float kTolerance = 1e-4f;
  auto near = [](Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
  };
  return near(origin, other.origin) && near(axisX, other.axisX) && near(axisY, other.axisY);
}

ShapeSink::ShapeSink(b2Body* body, const Placement2D& placement, Collider2D& collider, std::vector<b2Fixture*>& out,
                     FixtureWatcher* watcher)
    : body_(body),
      placement_(placement),
      collider_(collider),
      material_(collider.effectiveMaterial()),
      out_(out),
      watcher_(watcher) {}

// The offset is added before the placement applies, so it is transformed along with the shape.
Vector2 ShapeSink::Map(Vector2 local) const { return placement_.Apply(local + collider_.offset_); }

void ShapeSink::AddCircle(Vector2 center, float radius) {
  // Box2D has no ellipse, so the longer axis sets the radius: axes of length 2 and 3 turn a radius
  // of 0.5 into 1.5. A negative radius counts by its size.
  const float scale = std::max(placement_.axisX.magnitude(), placement_.axisY.magnitude());
  const float r = std::abs(radius) * scale;
  const Vector2 c = Map(center);
  if (!IsFinite(c) || !IsFinite(r) || !(r > 0.0f)) return;
  b2CircleShape shape;
  shape.m_p = ToB2(c);
  shape.m_radius = r;
  Create(shape);
}

void ShapeSink::AddBox(Vector2 center, Vector2 size) {
  const Vector2 h = size * 0.5f;
  const Vector2 corners[4] = {center + Vector2(-h.x, -h.y), center + Vector2(h.x, -h.y), center + Vector2(h.x, h.y),
                              center + Vector2(-h.x, h.y)};
  AddPolygon(corners, 4);
}

// Returns null when no fixture was made. Box2D builds the convex hull of the points, so a concave
// outline must be split by the caller or its notches are filled.
b2Fixture* ShapeSink::AddPolygon(const Vector2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return nullptr;
  b2Vec2 mapped[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const Vector2 p = Map(points[i]);
    if (!IsFinite(p)) return nullptr;
    const b2Vec2 v = ToB2(p);
    // Compared with every point kept so far, not just the previous one, so n foretells how many
    // Box2D will keep. A square with two coinciding corners goes on as a triangle; a triangle with
    // two is dropped.
    const bool welded = std::any_of(mapped, mapped + n, [&](const b2Vec2& q) {
      return b2DistanceSquared(v, q) < kWeldDistanceSquared;
    });
    if (!welded) mapped[n++] = v;
  }
  if (n < 3) return nullptr;
  // Too thin for Box2D's hull (it asserts on a degenerate one): thinner than the linear slop is dropped.
  float twiceArea = 0.0f;
  float extent = 0.0f;
  // Sums a fan of triangles around the first point into twice the signed area; the absolute value
  // below accepts either winding. With a slop of 0.005, a flat triangle of base 4 and height 0.004
  // gives 0.016, under the required 0.02, and is dropped. The negated test rejects NaN as well.
  for (int i = 0; i < n; ++i) {
    const b2Vec2& a = mapped[i];
    const b2Vec2& b = mapped[(i + 1) % n];
    twiceArea += b2Cross(a - mapped[0], b - mapped[0]);
    extent = std::max(extent, (b - a).Length());
  }
  if (!(std::abs(twiceArea) >= b2_linearSlop * extent)) return nullptr;
  b2PolygonShape shape;
  shape.Set(mapped, n);
  return Create(shape);
}

void ShapeSink::AddEdge(Vector2 a, Vector2 b) {
  const Vector2 pa = Map(a);
  const Vector2 pb = Map(b);
  if (!IsFinite(pa) || !IsFinite(pb)) return;
  if (b2DistanceSquared(ToB2(pa), ToB2(pb)) < b2_linearSlop * b2_linearSlop) return;
  b2EdgeShape shape;
  shape.SetTwoSided(ToB2(pa), ToB2(pb));
  Create(shape);
}

b2Fixture* ShapeSink::Create(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  // Density 1 makes the derived mass equal the area, which Rigidbody2D::ApplyMass later scales to
  // the mass asked for.
  def.density = 1.0f;
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.isSensor = collider_.isTrigger_;
  // Leads from a fixture back to its collider, so the collider must outlive the fixture.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
  // Box2D clones the shape, so the caller's may live on the stack.
  b2Fixture* fixture = body_->CreateFixture(&def);
  out_.push_back(fixture);
  if (watcher_) watcher_->Made(*fixture);
  return fixture;
}

FixturePatch::FixturePatch(b2Body* body, const Placement2D& placement, Collider2D& collider,
                           std::vector<b2Fixture*>& fixtures, FixtureWatcher* watcher)
    : body_(body), fixtures_(fixtures), watcher_(watcher), sink_(body, placement, collider, fixtures, watcher) {}

// The doomed fixtures must be distinct and sit on this body, and their list must not be fixtures_
// itself, since it is read again after the erase.
void FixturePatch::Destroy(const std::vector<b2Fixture*>& doomed) {
  if (doomed.empty()) return;
  std::vector<b2Fixture*> gone(doomed);
  std::sort(gone.begin(), gone.end(), std::less<>{});
  auto isGone = [&gone](b2Fixture* f) { return std::binary_search(gone.begin(), gone.end(), f, std::less<>{}); };
  // Patches usually replace fixtures they made lately, at the end of the list: only the part from the first of them
  // on is compacted.
  std::size_t first = fixtures_.size(), found = 0;
  // Walks back until all are found. With 100 entries and those at 97 and 99 doomed, it stops at 97
  // and only the last three entries are compacted. Survivors keep their order.
  for (std::size_t i = fixtures_.size(); i-- > 0 && found < gone.size();) {
    if (isGone(fixtures_[i])) {
      first = i;
      ++found;
    }
  }
  fixtures_.erase(std::remove_if(fixtures_.begin() + static_cast<std::ptrdiff_t>(first), fixtures_.end(), isGone),
                  fixtures_.end());
  for (b2Fixture* f : doomed) {
    // The watcher is told first, while the fixture can still be read; DestroyFixture frees it.
    if (watcher_) watcher_->Destroying(*f);
    body_->DestroyFixture(f);
  }
}

}  // namespace eng
