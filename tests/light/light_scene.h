#pragma once
// Building small light scenes: a light following a target, and level objects that answer its rays.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "light/player_light.h"
#include "support/headless_fixture.h"

namespace lighttest {

class LightSceneTest : public testsupport::HeadlessTest {};

// A light with the default fan, child of a target at `origin`, aiming along `dir`.
inline PlayerLight* MakeLight(eng::Vector2 origin, eng::Vector2 dir, const std::string& key = "base_changer") {
  eng::GameObject* target = eng::GameObject::Create("player");
  target->transform()->SetPosition(origin);
  eng::GameObject* object = eng::GameObject::Create("light");
  object->transform()->SetParent(target->transform(), false);
  auto* light = object->AddComponent<PlayerLight>();
  light->key = key;
  light->traceTarget = target->transform();
  light->SetDir(dir, dir.x >= 0);
  return light;
}

// A static box; each `T` is added to its object.
template <class... T>
eng::BoxCollider2D* Box(const std::string& name, eng::Vector2 center, eng::Vector2 size) {
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform()->SetPosition(center);
  auto* box = object->AddComponent<eng::BoxCollider2D>();
  box->SetSize(size);
  (object->AddComponent<T>(), ...);
  return box;
}

// A static polygon collider at the world origin, so its paths are in world coordinates; each `T` is added to its
// object.
template <class... T>
eng::PolygonCollider2D* Polygon(const std::string& name, const std::vector<std::vector<eng::Vector2>>& paths) {
  eng::GameObject* object = eng::GameObject::Create(name);
  auto* collider = object->AddComponent<eng::PolygonCollider2D>();
  collider->SetPathCount(static_cast<int>(paths.size()));
  for (std::size_t i = 0; i < paths.size(); ++i) collider->SetPath(static_cast<int>(i), paths[i]);
  (object->AddComponent<T>(), ...);
  return collider;
}

inline double Distance(eng::PointD a, eng::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace lighttest
