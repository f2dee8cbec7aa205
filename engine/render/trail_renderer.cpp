/*
 * Records an object's path as timed points and draws it as a strip of quads. LateUpdate drops
 * expired points and may append the current position; AddTo expires again, copies the points into
 * knots, adds the live position while emitting and widens each knot into a left and a right
 * vertex. The points stay ordered oldest first, so expiry only has to look at the front.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace eng {

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    throw std::out_of_range(fmt::format("TrailRenderer position {} is outside 0..{}", index, positionCount() - 1));
  }
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
}

void TrailRenderer::DropExpired(float now) {
  while (!points_.empty() && !(now - points_.front().time <= time)) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  DropExpired(now);
  if (!emitting || !(time > 0.0f)) return;
  const Vector3 position = transform()->position();
  // Measured from the last recorded point, not from the last frame, so slow movement adds up: with
  // 0.05, steps of 0.02 in a straight line record on the third.
  if (points_.empty() || Vector3::Distance(points_.back().position, position) >= minVertexDistance) {
    points_.push_back(TrailPoint{position, now});
  }
}

void TrailRenderer::AddTo(DrawList& list) {
  // Also turns away a NaN time, and keeps the division by time below valid.
  if (!(time > 0.0f)) return;
  const float now = Time::time();
  DropExpired(now);
  std::vector<Knot>& knots = knots_;
  knots.clear();
  for (const TrailPoint& p : points_) knots.push_back(Knot{Vector2(p.position.x, p.position.y), now - p.time});
  if (emitting) {
    // The ribbon reaches the object itself, not just its last recorded point.
    const Vector3 head = transform()->position();
    const Vector2 at(head.x, head.y);
    if (knots.empty() || Vector2::Distance(knots.back().position, at) > 1e-5f) knots.push_back(Knot{at, 0.0f});
  }
  if (knots.size() < 2) return;
  // The ribbon reaches at most half its widest width from its knots.
  const float reach = 0.5f * std::max(std::fabs(startWidth), std::fabs(endWidth));
  Vector2 low = knots.front().position, high = low;
  for (const Knot& knot : knots) {
    low = Vector2::Min(low, knot.position);
    high = Vector2::Max(high, knot.position);
  }
  if (list.OutOfView(Rect::MinMaxRect(low.x - reach, low.y - reach, high.x + reach, high.y + reach))) return;

  const Color tint = materialColor();
  list.Begin(sortKey(), blendMode());
  const std::size_t count = knots.size();
  Vector2 normal(0.0f, 1.0f);
  std::uint32_t previousLeft = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The direction runs from the previous knot to the next; the first and last knots use
    // themselves for the missing side.
    const Vector2 tangent = (knots[i + 1 < count ? i + 1 : i].position - knots[i > 0 ? i - 1 : i].position).normalized();
    // A knot with no direction of its own keeps its neighbour's normal.
    if (tangent != Vector2::zero()) normal = Vector2::Perpendicular(tangent);
    // With time 0.5, an age of 0.25 gives fade 0.5, so widths 0.25 to 0 give a half width of
    // 0.0625.
    const float fade = Mathf::Clamp01(knots[i].age / time);
    const float halfWidth = 0.5f * Mathf::Lerp(startWidth, endWidth, fade);
    const Color shade = Color::Lerp(startColor, endColor, fade) * tint;
    const float u = static_cast<float>(i) / static_cast<float>(count - 1);
    const std::uint32_t left = list.AddVertex(DrawVertex{knots[i].position + normal * halfWidth, shade, Vector2(u, 1)});
    list.AddVertex(DrawVertex{knots[i].position - normal * halfWidth, shade, Vector2(u, 0)});
    // Relies on each knot's right vertex directly following its left one in the list.
    if (i > 0) list.AddQuad(previousLeft, previousLeft + 1, left + 1, left);
    previousLeft = left;
  }
}

}  // namespace eng
