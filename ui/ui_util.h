#pragma once
// Placing UI rectangles: next to another rectangle, back onto the screen, a list scrolled to an item; and a
// polygon collider's points in world space. Screen points go through the UI camera of the UI manager's canvas
// (none before the root UI is up: the canvas's world space is then screen pixels).
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/geometry/path.h"
#include "engine/tween/tween.h"

namespace eng {
class PolygonCollider2D;
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace GameLib {

class UIUtil {
 public:
  // Puts subRect beside main: its pivot (chosen from the screen half main lies in when overridePivot is zero, so
  // it opens toward the screen's centre) on the matching corner of main, or on the corner overrideAxis names
  // ((1, 1) top-right, (-1, -1) bottom-left, (-1, 1) top-left, (1, -1) bottom-right; another non-zero axis leaves
  // it where it is); then keeps it on screen. forceMainRefresh lays subRect out first.
  static void SetNearPos(eng::RectTransform& main, eng::RectTransform& subRect, eng::Vector2 overridePivot,
                         eng::Vector2 overrideAxis, bool forceMainRefresh);
  static void SetNearPos(eng::RectTransform& main, eng::RectTransform& subRect) {
    SetNearPos(main, subRect, eng::Vector2(), eng::Vector2(), true);
  }

  // Moves the rectangle (through its anchored position) by however far its corners stick out of the screen;
  // nothing when all four are on screen.
  static void MoveToScreen(eng::RectTransform& rect);

  // Tweens the list's vertical normalised position, after 0.3 s and over 1.5 s with an in-out sine ease, so the
  // item at `index` of `content` (items elementHeight high) comes into view.
  static eng::TweenHandle SmoothScrollTo(int index, eng::ScrollRect& rect, eng::RectTransform& content,
                                         float elementHeight);
  // Where SmoothScrollTo goes: the top (1) for an item within the first half view, the bottom (0) for one within
  // the last half view, else in proportion.
  static float SmoothScrollTarget(int index, float viewHeight, int itemCount, float elementHeight);

  // The collider's points moved by its transform (z = 0).
  static std::vector<eng::Vector2> WorldPoints(const eng::PolygonCollider2D& collider);
  static eng::PathD WorldPointsPath(const eng::PolygonCollider2D& collider);
};

}  // namespace GameLib
