#pragma once
// Where keyboard and gamepad navigation can go: the selectables a player can see and use, each the topmost hit of
// the raycast at its own centre (so one covered by another screen or by an overlay is left out), and the choices
// among them: the first of the topmost screen in reading order, and the nearest one in a direction.
#include <array>
#include <vector>

#include "engine/core/math/vector2.h"

namespace eng {

class EventSystem;
class GameObject;
class Selectable;

struct NavigationTarget {
  Selectable* selectable = nullptr;
  // Its centre on the screen, in pixels from the bottom-left.
  Vector2 centre;
  // Where the hit at its centre lies in the drawing order (canvas sorting order, canvas drawing index, graphic
  // depth): larger is drawn later, on top.
  std::array<int, 3> drawRank{};
};

// Every active, enabled and interactable selectable under an enabled raycaster's canvas that takes the pointer at
// its own centre (the topmost hit there is interactable and its nearest select handler is the selectable).
std::vector<NavigationTarget> FindNavigationTargets(const EventSystem& events);

// The target on the object; null when the object is not one.
const NavigationTarget* TargetOn(const std::vector<NavigationTarget>& targets, const GameObject* object);

// Among the targets of the screen drawn on top, the first in reading order (top row first, then left first); null
// when there is none. A screen is the outermost drawn ancestor (one with a graphic) below the root canvas, or the
// whole canvas for selectables without one.
const NavigationTarget* FirstTarget(const std::vector<NavigationTarget>& targets);

// The nearest target ahead of `from` in the direction (a unit vector): only centres in the half-plane ahead count,
// scored by the distance along the direction plus twice the distance across it, so one in line beats a nearer one
// off to the side. Null when none lies that way.
const NavigationTarget* NearestTarget(const std::vector<NavigationTarget>& targets, const NavigationTarget& from,
                                      Vector2 direction);

}  // namespace eng
