/*
 * Builds the mesh of an image and can fit its rectangle to the sprite. ContentChanged records the
 * sprite, texture, colour and shape in use, and FillMesh draws from those records, so a change
 * reaches the mesh only after ContentChanged has seen it.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/rect_transform.h"

namespace eng {
namespace {

constexpr int kEllipseSegments = 48;

}  // namespace

Vector2 Image::nativeSize() const {
  // Measures `sprite` even while an override sprite is shown.
  const Sprite* art = sprite.get();
  if (!art) return Vector2();
  if (const Texture2D* texture = art->texture.get()) {
    return Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  }
  return art->size * kPixelsPerUnit;
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect || !sprite) return;
  const Vector2 size = nativeSize();
  rect->SetSizeWithCurrentAnchors(0, size.x);
  rect->SetSizeWithCurrentAnchors(1, size.y);
}

bool Image::ContentChanged(const Rect&) {
  const Sprite* art = activeSprite();
  const Texture2D* texture = art ? art->texture.get() : nullptr;
  const Color spriteColor = art ? art->color.value_or(Color::white()) : Color::white();
  const SpriteShape shape = art ? art->shape : SpriteShape::Rectangle;
  // Comparing the texture, colour and shape as well as the sprite pointer catches edits made to
  // the same sprite in place.
  if (art == builtSprite_ && texture == builtTexture_ && spriteColor.ExactlyEquals(builtSpriteColor_) &&
      shape == builtShape_) {
    return false;
  }
  builtSprite_ = art;
  builtTexture_ = texture;
  builtSpriteColor_ = spriteColor;
  builtShape_ = shape;
  return true;
}

void Image::FillMesh(UIMesh& mesh, const UIMeshContext& context) {
  const Color tint = context.color * builtSpriteColor_;
  mesh.texture = builtTexture_;
  // A texture takes precedence over the shape, so a textured sprite is a quad even if its shape is
  // not a rectangle.
  if (builtTexture_ || !builtSprite_ || builtShape_ == SpriteShape::Rectangle) {
    mesh.AddQuad(context.toScreen, context.rect, Rect(0, 0, 1, 1), tint);
    return;
  }
  // The sprite's ellipse inscribed in the rectangle, as a fan.
  const Vector2 center = context.rect.center();
  const Vector2 half = context.rect.size() * 0.5f;
  mesh.vertices.push_back({context.toScreen.Map(center), tint, {0.5f, 0.5f}});
  for (int i = 0; i < kEllipseSegments; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kEllipseSegments;
    const Vector2 unit(std::cos(angle), std::sin(angle));
    mesh.vertices.push_back(
        {context.toScreen.Map(center + Vector2::Scale(unit, half)), tint, Vector2(0.5f, 0.5f) + unit * 0.5f});
    // Vertex 0 is the centre and the rim takes 1 to 48. The first triangle is 0, 1, 2; the last
    // wraps round to 0, 48, 1. These indices count from 0, so the mesh must hold no vertices
    // beforehand.
    const auto rim = static_cast<std::uint32_t>(i + 1);
    const auto next = static_cast<std::uint32_t>(i + 1 < kEllipseSegments ? i + 2 : 1);
    mesh.indices.insert(mesh.indices.end(), {0u, rim, next});
  }
}

}  // namespace eng
