#pragma once
// Between screen points (pixels, origin bottom-left) and UI rectangles. `camera` is the UI camera of the
// rectangle's canvas (null for a canvas without one, whose world space is screen pixels); screen points go into
// the world along the camera's view direction (+z).
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace eng {

class Camera;
class RectTransform;

struct RectTransformUtility {
  // The camera's screen point of a world point; without a camera, the point's x and y.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  // Where the line through the screen point meets the rectangle's plane; false (and `world` unchanged) when the
  // plane is edge-on to the view.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector3& world);
  // The same point in the rectangle's local space (pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector2& local);
  // Inside the rectangle, edges included.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
};

}  // namespace eng
