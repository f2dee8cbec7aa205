#pragma once
// An orthographic view of the world in a viewport of pixels: the camera's position at the viewport's centre and
// 2 * orthographicSize world units over its height, whatever its width. Screen pixels have the origin bottom-left.
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"

namespace eng {

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct CameraView {
  Vector2 center;
  float orthographicSize = 5.0f;
  PixelSize viewport;

  float pixelsPerUnit() const { return static_cast<float>(viewport.height) / (2.0f * orthographicSize); }
  Vector2 WorldToScreen(Vector2 world) const {
    const float scale = pixelsPerUnit();
    return {(world.x - center.x) * scale + 0.5f * static_cast<float>(viewport.width),
            (world.y - center.y) * scale + 0.5f * static_cast<float>(viewport.height)};
  }
  // The world box the viewport shows, widened by `marginPixels` on every side.
  Rect VisibleWorld(float marginPixels) const {
    const Vector2 low = ScreenToWorld({-marginPixels, -marginPixels});
    const Vector2 high = ScreenToWorld(
        {static_cast<float>(viewport.width) + marginPixels, static_cast<float>(viewport.height) + marginPixels});
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  }
  Vector2 ScreenToWorld(Vector2 screen) const {
    const float scale = pixelsPerUnit();
    return {(screen.x - 0.5f * static_cast<float>(viewport.width)) / scale + center.x,
            (screen.y - 0.5f * static_cast<float>(viewport.height)) / scale + center.y};
  }
};

}  // namespace eng
