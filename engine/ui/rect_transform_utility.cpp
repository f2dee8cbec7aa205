/*
 * Converts between screen points and a rectangle's plane. The tests build on each other: a screen
 * point becomes a line along +z, its meeting point with the plane is taken into local space, and
 * that is compared with the local rectangle. Failure at the plane step passes up as false.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace eng {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!camera) return Vector2(world.x, world.y);
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return Vector2(screen.x, screen.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
  // The plane is taken from the Transform, whose position is only current after this.
  rect.Resolve();
  const Vector3 origin = camera ? camera->ScreenToWorldPoint(Vector3(screen, 0.0f)) : Vector3(screen, 0.0f);
  const Vector3 direction(0, 0, 1);
  const Transform& placed = *rect.transform();
  const Vector3 normal = placed.forward();
  const float facing = Vector3::Dot(direction, normal);
  // Nearly edge-on, the division below would blow up.
  if (std::fabs(facing) < 1e-6f) return false;
  // With the origin at z -10 and an unrotated plane at z 5, this is 15; a negative result, a plane
  // behind the origin, is accepted too.
  const float along = Vector3::Dot(placed.position() - origin, normal) / facing;
  world = origin + direction * along;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  const Vector3 inRect = rect.transform()->InverseTransformPoint(world);
  local = Vector2(inRect.x, inRect.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  const Rect r = rect.rect();
  // Comparing in local space makes the test hold for rotated and scaled rectangles.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace eng
