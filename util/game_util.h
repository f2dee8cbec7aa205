#pragma once
// Stateless helpers: vector turning and reflection, screen tests, child clearing, random picks and shuffles.
// Angles are degrees unless a parameter says otherwise. Turning counter-clockwise is the rotation about the axis
// out of the screen in a y-up frame.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "util/filtered_list.h"
#include "util/tweener/easing.h"

namespace eng {
class Transform;
}  // namespace eng

namespace GameLib {

struct GameUtil {
  // ---- vectors

  // dir turned clockwise by `degrees`.
  static eng::Vector2 RotateVector(eng::Vector2 dir, float degrees);
  // `from` turned toward `to` by at most maxDegree, keeping its length; the turn goes counter-clockwise when `to`
  // lies strictly to the left of `from`, else clockwise.
  static eng::Vector2 RotateVector(eng::Vector2 from, eng::Vector2 to, float maxDegree);
  // The same amount of turn, but in the given direction whatever side `to` lies on.
  static eng::Vector2 RotateVector(eng::Vector2 from, eng::Vector2 to, float maxDegree, bool isClockwise);
  // A heading in [0, 360) measured clockwise from +y.
  static float VectorToRotate(eng::Vector2 point);
  // (-sin r, cos r): +y turned counter-clockwise by `rotate`.
  static eng::Vector2 RotateToVector(float rotate);
  // l mirrored about the line with normal n; a zero normal leaves l unchanged.
  static eng::Vector2 CalculateReflection(eng::Vector2 l, eng::Vector2 n);
  // v turned clockwise by 90 degrees.
  static eng::Vector2 GetPerpendicularVector(eng::Vector2 v);
  static float ProjectionLength(eng::Vector3 projectVector, eng::Vector3 beProjected);
  // A point off the middle of the segment, to one random side, at a random angle between 27 degrees and maxAngle
  // (in radians) seen from either end. Draws the angle, then the side, from the shared random source.
  static eng::Vector3 GetRandomMidPoint(eng::Vector3 pos1, eng::Vector3 pos2, float maxAngle);

  // Sets the world rotation of toLook to the turn about z that takes toLookDir onto the direction to the point,
  // both taken in x and y.
  static void TopDownLookAt(eng::Transform* toLook, eng::Vector3 lookAtPoint, eng::Vector3 toLookDir);
  static void TopDownLookAt(eng::Transform* toLook, eng::Transform* beLook, eng::Vector3 toLookDir);
  static void TopDownLookAt(eng::Transform* toLook, eng::Transform* beLook);
  static void TopDownLookAt(eng::Transform* toLook, eng::Vector3 lookAtPoint);

  // Coordinates a and b of target along the two axes normalised: the least-squares solution of
  // a * axis1n + b * axis2n = target. When the axes are parallel, or one is shorter than 1e-5, the coordinates are
  // the smallest pair that fits best (the projection is shared equally between parallel axes, and a missing axis
  // gets 0).
  static void DecomposeVector(eng::Vector3 target, eng::Vector3 axis1, eng::Vector3 axis2, float& a, float& b);

  // Saturating: values beyond the int32 range give the nearest limit, NaN gives 0.
  static int32_t Floor(float value);
  static int32_t Ceil(float value);

  // Easing::GetDelegate.
  static Tweener::TweenDelegate Delegate(Tweener::EaseTweenerType easeTweenerType) {
    return Tweener::Easing::GetDelegate(easeTweenerType);
  }

  // 0 for none, the only element for one, else 17 then h * 31 + e for each, wrapping in 32 bits.
  static int32_t MakeHash(std::span<const int32_t> hashCodes);

  // ---- screen and objects

  // Edges count as inside.
  static bool IsInScreen(eng::Vector2 screenPos);
  static eng::Vector2 ClampVector2InsideRect(eng::Vector2 point, const eng::Rect& rect);
  static eng::Vector2 ClampPointInsideScreen(eng::Vector2 screenPoint);
  // (screen width, screen height) in pixels.
  static eng::Vector2 GetGameScreen();
  // Destroys the object of every child, last child first: at once when immidiate, else at the end of the frame.
  static void DestroyAllChildren(eng::Transform* parent, bool immidiate);
  static std::string ColorString(std::string_view str, std::string_view colorString);
  // Copies the template under `parent`, makes the copy active and returns it; for a component template, the
  // matching component of the copy.
  static eng::GameObject* Instantiate(eng::GameObject* prototype, eng::Transform* parent);
  template <class T>
    requires std::is_base_of_v<eng::Component, T>
  static T* Instantiate(T* prototype, eng::Transform* parent) {
    return Instantiate(prototype->gameObject(), parent)->template GetComponent<T>();
  }

  // ---- randomness and sequences (the shared random source, except where said)

  static bool RandomBool();

  // T's default value for an empty list.
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
  }

  // m distinct integers from [0, n], in the order first drawn. They come from a generator of their own, seeded from
  // std::random_device, so the shared random source is left untouched and two calls do not repeat one sequence.
  // Throws std::invalid_argument when n < m.
  static std::vector<int> GenerateRandomNumbers(int n, int m);

  // `count` distinct elements in drawing order, picked like GenerateRandomNumbers but from the indices [0, Count)
  // of the list, or of its elements that satisfy `condition` when one is given. Throws std::invalid_argument when
  // count exceeds that Count.
  template <class T>
  static std::vector<T> GetRandom(const std::vector<T>& list, int count,
                                  std::type_identity_t<std::function<bool(const T&)>> condition = {}) {
    std::vector<T> filtered;
    if (condition) {
      for (const T& element : list) {
        if (condition(element)) filtered.push_back(element);
      }
    }
    const std::vector<T>& pool = condition ? filtered : list;
    if (static_cast<long long>(pool.size()) < count) throw std::invalid_argument(kCountAboveSize);
    std::vector<T> picked;
    for (const int index : DrawDistinct(static_cast<int>(pool.size()) - 1, count)) {
      picked.push_back(pool[static_cast<std::size_t>(index)]);
    }
    return picked;
  }

  // Lazy: the condition runs while the result is walked, once per element per enumeration.
  template <class T>
  static FilteredList<T> Filter(const std::vector<T>& list,
                                std::type_identity_t<std::function<bool(const T&)>> condition) {
    return FilteredList<T>(list, std::move(condition));
  }
  // The view would outlive a temporary list.
  template <class T>
  static void Filter(const std::vector<T>&& list, std::type_identity_t<std::function<bool(const T&)>>) = delete;

  // In place: for each i in order, swaps it with an index drawn from [i, Count).
  template <class T>
  static void WashList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int j = eng::Random::Range(i, count);
      std::iter_swap(list.begin() + i, list.begin() + j);
    }
  }

 private:
  static constexpr const char* kCountAboveSize = "m should be less than or equal to n";
  // `count` distinct integers from [0, maxInclusive] from a freshly seeded generator; nothing for count <= 0.
  static std::vector<int> DrawDistinct(int maxInclusive, int count);
};

}  // namespace GameLib
