/*
 * Implements the vector, aiming, screen, child and random helpers, none of which keeps state
 * between calls. The RotateVector overloads with a target share TurnToward, and the TopDownLookAt
 * overloads end in the one that takes a point and a facing direction. Random picks draw either
 * from the engine's shared source, which advances with each draw, or from the separate generator
 * in DrawDistinct.
 */
#include "util/game_util.h"

#include <cmath>
#include <random>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/wrap.h"
#include "engine/core/transform.h"
#include "engine/scene/instantiate.h"
#include "util/game_screen.h"

namespace GameLib {

using eng::Mathf;
using eng::Vector2;
using eng::Vector3;

namespace {

Vector2 TurnCounterClockwise(Vector2 v, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = Mathf::Cos(r);
  const float s = Mathf::Sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Positive when b lies counter-clockwise of a by less than half a turn, zero when the two are
// parallel or opposite.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The turn of at most maxDegree toward `to`, in the direction `sign`, keeping the length of `from`.
Vector2 TurnToward(Vector2 from, Vector2 to, float maxDegree, float sign) {
  // Vector2::Angle carries no direction, hence the separate sign. The cap keeps a turn toward `to`
  // from overshooting: 90 degrees apart with a maxDegree of 30 turns by 30, 10 apart turns by 10.
  const float angle = Mathf::Min(Vector2::Angle(from, to), maxDegree);
  return TurnCounterClockwise(from, sign * angle).normalized() * from.magnitude();
}

}  // namespace

// The sine signs are the reverse of TurnCounterClockwise: (0, 1) by 90 degrees gives about (1, 0).
Vector2 GameUtil::RotateVector(Vector2 dir, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = Mathf::Cos(r);
  const float s = Mathf::Sin(r);
  return {dir.x * c + dir.y * s, dir.y * c - dir.x * s};
}

Vector2 GameUtil::RotateVector(Vector2 from, Vector2 to, float maxDegree) {
  // Opposite vectors have a cross of 0 and so turn clockwise: (1, 0) toward (-1, 0) by at most 90
  // gives about (0, -1).
  return TurnToward(from, to, maxDegree, Cross(from, to) > 0.0f ? 1.0f : -1.0f);
}

Vector2 GameUtil::RotateVector(Vector2 from, Vector2 to, float maxDegree, bool isClockwise) {
  // The amount is still capped by the smaller angle between the vectors, so turning away from `to`
  // does not go the long way round to reach it.
  return TurnToward(from, to, maxDegree, isClockwise ? -1.0f : 1.0f);
}

float GameUtil::VectorToRotate(Vector2 point) {
  // Atan2 runs counter-clockwise from +x within [-180, 180], so the difference lies in [-90, 270]
  // and one addition of 360 is enough. (-1, 0) gives 90 - 180 = -90, then 270.
  float heading = 90.0f - Mathf::Atan2(point.y, point.x) * Mathf::Rad2Deg;
  if (heading < 0.0f) heading += 360.0f;
  return heading;
}

Vector2 GameUtil::RotateToVector(float rotate) {
  const float r = rotate * Mathf::Deg2Rad;
  // Not the inverse of VectorToRotate, which measures clockwise: 90 gives about (-1, 0), whose
  // heading there is 270.
  return {-Mathf::Sin(r), Mathf::Cos(r)};
}

Vector2 GameUtil::CalculateReflection(Vector2 l, Vector2 n) {
  const Vector2 unit = n.normalized();
  // (1, -1) with normal (0, 2): the unit normal is (0, 1), the dot product -1, the result (1, 1).
  return l - 2.0f * Vector2::Dot(l, unit) * unit;
}

Vector2 GameUtil::GetPerpendicularVector(Vector2 v) { return {v.y, -v.x}; }

float GameUtil::ProjectionLength(Vector3 projectVector, Vector3 beProjected) {
  // Signed, so negative when the vectors are more than 90 degrees apart. beProjected must not be
  // zero, as its length is the divisor.
  return Vector3::Dot(projectVector, beProjected) / beProjected.magnitude();
}

Vector3 GameUtil::GetRandomMidPoint(Vector3 pos1, Vector3 pos2, float maxAngle) {
  const Vector3 middle = (pos1 + pos2) / 2.0f;
  const float distance = Vector3::Distance(pos1, pos2);
  const float angle = eng::Random::Range(0.47123894f, maxAngle);
  // Half the segment is the base of a right triangle with `angle` at the segment's end: ends 4
  // apart at 45 degrees give a height of 2.
  const float height = distance / 2.0f * std::tan(angle);
  const Vector3 along = (pos1 - pos2).normalized();
  const Vector3 across(-along.y, along.x, along.z);
  const float side = eng::Random::Range(1, 100) % 2 == 1 ? -1.0f : 1.0f;
  return middle + height * side * across;
}

void GameUtil::TopDownLookAt(eng::Transform* toLook, Vector3 lookAtPoint, Vector3 toLookDir) {
  const Vector2 from = toLookDir.xy();
  const Vector2 to = (lookAtPoint - toLook->position()).xy();
  float angle = Vector2::Angle(from, to);
  // Restores the direction that Angle drops: facing (0, 1) with the point toward (1, 0) has a
  // cross of -1, so the turn is -90.
  if (Cross(from, to) < 0.0f) angle = -angle;
  toLook->SetRotation(eng::Quaternion::AngleAxis(angle, Vector3::forward()));
}

void GameUtil::TopDownLookAt(eng::Transform* toLook, eng::Transform* beLook, Vector3 toLookDir) {
  TopDownLookAt(toLook, beLook->position(), toLookDir);
}

void GameUtil::TopDownLookAt(eng::Transform* toLook, eng::Transform* beLook) {
  TopDownLookAt(toLook, beLook->position(), Vector3::up());
}

void GameUtil::TopDownLookAt(eng::Transform* toLook, Vector3 lookAtPoint) {
  TopDownLookAt(toLook, lookAtPoint, Vector3::up());
}

void GameUtil::DecomposeVector(Vector3 target, Vector3 axis1, Vector3 axis2, float& a, float& b) {
  // In double: the normal equations square the conditioning of nearly parallel axes.
  const Vector3 u1 = axis1.normalized();
  const Vector3 u2 = axis2.normalized();
  const auto dot = [](Vector3 p, Vector3 q) {
    return static_cast<double>(p.x) * q.x + static_cast<double>(p.y) * q.y + static_cast<double>(p.z) * q.z;
  };
  // About 1 for a usable axis and exactly 0 for one that normalised to zero, which is what the
  // exact comparisons below rely on.
  const double g11 = dot(u1, u1);
  const double g22 = dot(u2, u2);
  const double g12 = dot(u1, u2);
  const double p1 = dot(u1, target);
  const double p2 = dot(u2, target);
  const double det = g11 * g22 - g12 * g12;  // |u1 x u2|^2 for unit axes
  constexpr double kParallel = 1e-10;       // sine of the angle between the axes below 1e-5

  double x = 0.0;
  double y = 0.0;
  if (g11 == 0.0 && g22 == 0.0) {
    // No axis: nothing can be expressed.
  } else if (g22 == 0.0) {
    x = p1;
  } else if (g11 == 0.0) {
    y = p2;
  } else if (det < kParallel) {
    // One line, two unit axes along it (the same or opposite ways): share the projection equally.
    x = p1 / 2.0;
    // Opposite axes need opposite signs to add up: target (4, 0, 0) on (1, 0, 0) and (-1, 0, 0)
    // gives 2 and -2.
    y = (g12 < 0.0 ? -p1 : p1) / 2.0;
  } else {
    // Cramer's rule; the branches above have ruled out a det near zero. Target (2, 1, 0) on (1, 0,
    // 0) and (1, 1, 0) gives x = 1 and y = 1.414, since y counts lengths of the normalised axis.
    x = (g22 * p1 - g12 * p2) / det;
    y = (g11 * p2 - g12 * p1) / det;
  }
  a = static_cast<float>(x);
  b = static_cast<float>(y);
}

int32_t GameUtil::Floor(float value) { return Mathf::FloorToInt(value); }
int32_t GameUtil::Ceil(float value) { return Mathf::CeilToInt(value); }

int32_t GameUtil::MakeHash(std::span<const int32_t> hashCodes) {
  if (hashCodes.empty()) return 0;
  if (hashCodes.size() == 1) return hashCodes.front();
  int32_t hash = 17;
  // Order matters: {1, 2} gives (17 * 31 + 1) * 31 + 2 = 16370, {2, 1} gives 16400.
  for (const int32_t code : hashCodes) hash = eng::WrapAdd(eng::WrapMul(hash, 31), code);
  return hash;
}

bool GameUtil::IsInScreen(Vector2 screenPos) {
  return screenPos.x >= 0.0f && screenPos.x <= GameScreen::width() && screenPos.y >= 0.0f &&
         screenPos.y <= GameScreen::height();
}

Vector2 GameUtil::ClampVector2InsideRect(Vector2 point, const eng::Rect& rect) {
  return {Mathf::Clamp(point.x, rect.xMin(), rect.xMax()), Mathf::Clamp(point.y, rect.yMin(), rect.yMax())};
}

Vector2 GameUtil::ClampPointInsideScreen(Vector2 screenPoint) {
  return ClampVector2InsideRect(screenPoint, eng::Rect(0.0f, 0.0f, GameScreen::width(), GameScreen::height()));
}

Vector2 GameUtil::GetGameScreen() { return {GameScreen::width(), GameScreen::height()}; }

void GameUtil::DestroyAllChildren(eng::Transform* parent, bool immidiate) {
  // Counting down keeps the remaining indices valid when DestroyImmediate removes a child at once;
  // counting up would skip children.
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    eng::GameObject* child = parent->GetChild(i)->gameObject();
    if (immidiate) eng::DestroyImmediate(child);
    else eng::Destroy(child);
  }
}

eng::GameObject* GameUtil::Instantiate(eng::GameObject* prototype, eng::Transform* parent) {
  eng::GameObject* copy = eng::Instantiate(prototype, parent);
  copy->SetActive(true);
  return copy;
}

std::string GameUtil::ColorString(std::string_view str, std::string_view colorString) {
  return "<color=" + std::string(colorString) + ">" + std::string(str) + "</color>";
}

// The integer Range excludes its upper bound, so this draws 0 or 1.
bool GameUtil::RandomBool() { return eng::Random::Range(0, 2) == 0; }

std::vector<int> GameUtil::GenerateRandomNumbers(int n, int m) {
  // [0, n] holds n + 1 values, so m <= n leaves DrawDistinct enough to finish.
  if (n < m) throw std::invalid_argument(kCountAboveSize);
  return DrawDistinct(n, m);
}

std::vector<int> GameUtil::DrawDistinct(int maxInclusive, int count) {
  std::vector<int> drawn;
  // Must precede the distribution: an empty pool arrives as maxInclusive -1, and a range from 0 to
  // -1 is not allowed.
  if (count <= 0) return drawn;
  std::mt19937 generator(std::random_device{}());
  std::uniform_int_distribution<int> range(0, maxInclusive);
  std::unordered_set<int> held;
  // Redraws on repeats, so it ends only if count is at most maxInclusive + 1, which the callers
  // check. Taking 10 of 10 leaves the last draw a 1 in 10 chance per try.
  while (static_cast<int>(drawn.size()) < count) {
    const int value = range(generator);
    if (held.insert(value).second) drawn.push_back(value);
  }
  return drawn;
}

}  // namespace GameLib
