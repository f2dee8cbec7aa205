/*
 * Emits a sprite as a textured or plain quad, or as a fan of triangles for an untextured ellipse.
 * Both are built from the same signed half size and mapped to world space by the cached placement.
 * Nothing is added to the list without a sprite or when its bounds are out of view.
 */
#include "engine/render/sprite_renderer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// The straight sides fall short of the true ellipse by at most 1 - cos(pi / 48), about 0.2% of the
// half size.
constexpr int kEllipseSegments = 48;

// Points on the unit circle, worked out once rather than per sprite and frame.
const std::array<Vector2, kEllipseSegments>& UnitCircle() {
  static const std::array<Vector2, kEllipseSegments> circle = [] {
    std::array<Vector2, kEllipseSegments> points;
    for (int i = 0; i < kEllipseSegments; ++i) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kEllipseSegments;
      points[static_cast<std::size_t>(i)] = Vector2(std::cos(angle), std::sin(angle));
    }
    return points;
  }();
  return circle;
}

}  // namespace

void SpriteRenderer::AddTo(DrawList& list) {
  const Sprite* art = sprite.get();
  if (!art) return;
  const Texture2D* texture = art->texture.get();
  const Color tint = color * art->color.value_or(Color::white()) * materialColor();
  const WorldPlacement& placement = placement_.Of(*transform());
  // Flipping mirrors the positions and keeps the texture coordinates, so the image mirrors with the shape.
  const Vector2 half(0.5f * art->size.x * (flipX ? -1.0f : 1.0f), 0.5f * art->size.y * (flipY ? -1.0f : 1.0f));
  // The ellipse lies within the quad, so the quad's bounds serve both.
  if (list.OutOfView(placement.BoundsOfCentred(half))) return;
  // Begun only after the view test, so a culled sprite leaves no empty command behind.
  list.Begin(sortKey(), blendMode(), texture);

  if (texture || art->shape == SpriteShape::Rectangle) {
    // For a size of (2, 4), corner(1, -1) is local (1, -2) with texture coordinate (1, 0). With
    // flipX it moves to (-1, -2) and keeps that coordinate.
    const auto corner = [&](float sx, float sy) {
      return list.AddVertex(DrawVertex{placement.Map(Vector2(sx * half.x, sy * half.y)), tint,
                                       Vector2(0.5f * (sx + 1.0f), 0.5f * (sy + 1.0f))});
    };
    const std::uint32_t a = corner(-1, -1);
    const std::uint32_t b = corner(1, -1);
    const std::uint32_t c = corner(1, 1);
    const std::uint32_t d = corner(-1, 1);
    list.AddQuad(a, b, c, d);
    return;
  }

  const std::uint32_t center = list.AddVertex(DrawVertex{placement.origin, tint, Vector2(0.5f, 0.5f)});
  std::uint32_t first = 0;
  std::uint32_t previous = 0;
  const std::array<Vector2, kEllipseSegments>& circle = UnitCircle();
  for (int i = 0; i < kEllipseSegments; ++i) {
    const Vector2 unit = circle[static_cast<std::size_t>(i)];
    const std::uint32_t rim = list.AddVertex(
        DrawVertex{placement.Map(Vector2(unit.x * half.x, unit.y * half.y)), tint, Vector2(0.5f, 0.5f) + 0.5f * unit});
    // The first rim point has no predecessor, so it is kept for closing the fan: 47 triangles come
    // from the loop and the 48th from the call after it.
    if (i == 0) {
      first = rim;
    } else {
      list.AddTriangle(center, previous, rim);
    }
    previous = rim;
  }
  list.AddTriangle(center, previous, first);
}

}  // namespace eng
