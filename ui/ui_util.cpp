/*
 * Works out positions for UI rectangles and scroll lists, and turns collider points into world
 * space. SetNearPos picks a pivot and a corner, places the rectangle and ends in MoveToScreen,
 * which pushes it back corner by corner. Screen tests there share one camera lookup, so they agree
 * on the same projection. SmoothScrollTo gets its end value from SmoothScrollTarget and leaves the
 * motion to a tween.
 */
#include "ui/ui_util.h"

#include <array>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "ui/manager/ui_manager.h"
#include "util/game_util.h"

namespace GameLib {
namespace {

using eng::Vector2;

// Compares squared length, so points closer than 0.00001 count as equal; this absorbs float
// rounding in pivots and axes.
bool Same(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

eng::Camera* UICamera() {
  const UIManager& manager = *UIManager::Instance();
  return manager.UICanvas ? manager.UICamera() : nullptr;
}

Vector2 ScreenOf(const eng::Vector3& world) { return eng::RectTransformUtility::WorldToScreenPoint(UICamera(), world); }

// Where the pivot goes for a chosen pivot and no axis; null for a pivot that is not a corner.
const eng::Vector3* CornerForPivot(Vector2 pivot, const std::array<eng::Vector3, 4>& corners) {
  // The corners run bottom-left, top-left, top-right, bottom-right. Each pivot takes main's corner
  // on the other side at the same height: pivot (1, 1) goes to the top-left, so subRect sits left
  // of main with their tops level.
  if (Same(pivot, {1, 1})) return &corners[1];
  if (Same(pivot, {1, 0})) return &corners[0];
  if (Same(pivot, {0, 1})) return &corners[2];
  if (Same(pivot, {0, 0})) return &corners[3];
  return nullptr;
}

const eng::Vector3* CornerForAxis(Vector2 axis, const std::array<eng::Vector3, 4>& corners) {
  if (Same(axis, {1, 1})) return &corners[2];
  if (Same(axis, {-1, -1})) return &corners[0];
  if (Same(axis, {-1, 1})) return &corners[1];
  if (Same(axis, {1, -1})) return &corners[3];
  return nullptr;
}

}  // namespace

void UIUtil::SetNearPos(eng::RectTransform& main, eng::RectTransform& subRect, Vector2 overridePivot,
                        Vector2 overrideAxis, bool forceMainRefresh) {
  // The sub rectangle's own layout decides its size, and so where its corners land.
  if (forceMainRefresh) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(subRect);
  const Vector2 p = ScreenOf(main.transform()->position());
  const std::array<eng::Vector3, 4> corners = main.GetWorldCorners();
  // Zero stands for "choose for me", so a caller asking for pivot (0, 0) gets the automatic choice
  // too. On a 1920 by 1080 screen, main at (300, 900) gives x = 0 and y = 1: subRect hangs down to
  // the right from main's top-right corner.
  if (Same(overridePivot, Vector2())) {
    const float x = p.x < static_cast<float>(eng::Screen::width()) * 0.5f ? 0.0f : 1.0f;
    subRect.SetPivot({x, subRect.pivot().y});
    const float y = p.y < static_cast<float>(eng::Screen::height()) * 0.5f ? 0.0f : 1.0f;
    overridePivot = Vector2(x, y);
  }
  // The pivot must be final before SetPosition, which places the rectangle by its pivot.
  subRect.SetPivot(overridePivot);

  if (Same(overrideAxis, Vector2())) {
    const eng::Vector3* corner = CornerForPivot(overridePivot, corners);
    // A pivot that is no corner, such as (0.5, 0.5), lands on main's own position.
    subRect.transform()->SetPosition(corner ? *corner : main.transform()->position());
  } else if (const eng::Vector3* corner = CornerForAxis(overrideAxis, corners)) {
    subRect.transform()->SetPosition(*corner);
  }
  MoveToScreen(subRect);
}

void UIUtil::MoveToScreen(eng::RectTransform& rect) {
  bool allOnScreen = true;
  for (const eng::Vector3& corner : rect.GetWorldCorners()) allOnScreen = allOnScreen && GameUtil::IsInScreen(ScreenOf(corner));
  if (allOnScreen) return;
  const eng::RectTransform* parent = rect.parentRect();
  // Without a parent rectangle there is no local space to measure the correction in.
  if (!parent) return;
  eng::Camera* camera = UICamera();
  for (std::size_t i = 0; i < 4; ++i) {
    // Read again: the previous corner's correction may have brought this one in.
    const Vector2 s = ScreenOf(rect.GetWorldCorners()[i]);
    if (GameUtil::IsInScreen(s)) continue;
    const Vector2 c = GameUtil::ClampPointInsideScreen(s);
    Vector2 localS;
    Vector2 localC;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, s, camera, localS) ||
        !eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, c, camera, localC)) {
      continue;
    }
    // Both points are in the parent's local space, so their difference is the shift in anchored
    // units, whatever the canvas scale.
    rect.SetAnchoredPosition(rect.anchoredPosition() + (localC - localS));
  }
}

// With a view of 500, elements of 100 and 20 items, visible is 5 and half is 2.5. Index 2 gives 1,
// index 18 gives 0, and index 10 gives 1 - 7.5 / 15 = 0.5. Past both early returns count exceeds
// visible, so the divisor is positive.
float UIUtil::SmoothScrollTarget(int index, float viewHeight, int itemCount, float elementHeight) {
  const float visible = viewHeight / elementHeight;
  const float half = visible * 0.5f;
  const float at = static_cast<float>(index);
  const float count = static_cast<float>(itemCount);
  if (half >= at) return 1.0f;
  if (count - half <= at) return 0.0f;
  return 1.0f - (at - half) / (count - visible);
}

eng::TweenHandle UIUtil::SmoothScrollTo(int index, eng::ScrollRect& rect, eng::RectTransform& content,
                                        float elementHeight) {
  const eng::RectTransform* own = rect.GetComponent<eng::RectTransform>();
  const float height = own ? own->rect().height : 0.0f;
  // Every child of content counts as an item, and the target is fixed now: children added during
  // the tween do not change it.
  const float target = SmoothScrollTarget(index, height, content.transform()->childCount(), elementHeight);
  const eng::Ref<eng::ScrollRect> list(&rect);
  return eng::TweenSystem::Current()
      .To<float>([list] { return list->verticalNormalizedPosition(); },
                 [list](float value) { list->SetVerticalNormalizedPosition(value); }, target, 1.5f)
      .SetDelay(0.3f)
      .SetEase(eng::Ease::InOutSine)
      .SetTarget(list);
}

std::vector<Vector2> UIUtil::WorldPoints(const eng::PolygonCollider2D& collider) {
  std::vector<Vector2> out;
  const eng::Transform& placed = *collider.transform();
  for (const Vector2& point : collider.points()) {
    // Points are stored relative to the collider; the world z is dropped.
    const eng::Vector3 world = placed.TransformPoint(eng::Vector3(point.x, point.y, 0.0f));
    out.emplace_back(world.x, world.y);
  }
  return out;
}

eng::PathD UIUtil::WorldPointsPath(const eng::PolygonCollider2D& collider) {
  const std::vector<Vector2> points = WorldPoints(collider);
  eng::PathD path;
  path.reserve(points.size());
  for (const Vector2& point : points) path.push_back({point.x, point.y});
  return path;
}

}  // namespace GameLib
