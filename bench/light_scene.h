#pragma once
// The light benchmark scene, shared by the benchmarks that measure frames of it: a 100-unit level of boxes, triggers
// and light interacters over a long strip of tile ground, with a light moving along it. Built from fixed seeds, so
// every run and every benchmark gets the same scene.
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "light/collider_polygon_owner.h"
#include "light/line.h"
#include "light/player_light.h"
#include "light/player_light_blocker.h"
#include "light/player_light_converter.h"
#include "light/player_light_reflecter.h"
#include "light/tile_collider_owner.h"

namespace lightscene {

using eng::Vector2;

constexpr float kLevelLeft = 0.0f;
constexpr float kLevelRight = 100.0f;
constexpr float kLightHeight = 9.0f;

// The ground: 750 columns half a unit wide from 150 units left of the level, 1 to 4 units high.
constexpr float kGroundLeft = kLevelLeft - 150.0f;
constexpr float kColumnWidth = 0.5f;
constexpr int kGroundColumns = 750;

enum class Aim { Across, IntoTheGround };

inline Vector2 AimDirection(Aim aim) { return aim == Aim::Across ? Vector2(1.0f, -0.15f) : Vector2(1.0f, -1.0f); }

// The light goes along the level and back at 5 units a second (0.1 a frame); a frame benchmark covers one round.
constexpr float kStep = 0.1f;
constexpr long kLeg = static_cast<long>((kLevelRight - kLevelLeft - 8.0f) / kStep);
constexpr long kRound = 2 * kLeg;

inline float LightX(long frame) {
  const long phase = frame % kRound;
  const long along = phase < kLeg ? phase : 2 * kLeg - phase;
  return kLevelLeft + 4.0f + kStep * static_cast<float>(along);
}

// A reflecter that keeps each batch it sends on, so a benchmark knows every ray as it was cast (the light shortens
// the rays it stores once they hit something).
class RecordingReflecter : public PlayerLightReflecter {
 public:
  inline static std::vector<std::vector<Line>> batches;

  const std::vector<Line>* Submit() override {
    batches.push_back(lines);
    return PlayerLightReflecter::Submit();
  }
};

// A star of `vertices` points, counter-clockwise.
inline std::vector<Vector2> Star(std::mt19937& random, float radius, int vertices) {
  std::uniform_real_distribution<float> wobble(0.6f, 1.0f);
  std::vector<Vector2> points;
  for (int i = 0; i < vertices; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(vertices);
    const float r = radius * wobble(random);
    points.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  return points;
}

// A light on the "base_changer" group, child of `target` and following it, aiming along `dir`.
inline PlayerLight* AddLight(eng::Transform* target, Vector2 dir, bool right) {
  eng::GameObject* lamp = eng::GameObject::Create("light");
  lamp->transform()->SetParent(target, false);
  auto* light = lamp->AddComponent<PlayerLight>();
  light->key = "base_changer";
  light->traceTarget = target;
  light->SetDir(dir, right);
  return light;
}

// A headless engine with the light's level: 300 static boxes, 50 triggers on the layer rays ignore, 4 reflecters,
// 3 blockers and 2 converters over a strip of ground; with `owners`, 60 "base" collider owners of 20 to 60 vertices
// and the ground as a "base" tile owner of a 1,500-vertex outline. With an `aim`, a light of its own, aimed so and
// moved by MoveLight; without one the scene has no light and the caller brings its own.
class LightLevel {
 public:
  LightLevel(bool owners, std::optional<Aim> aim) {
    eng::RunResetHooks();
    engine_ = std::make_unique<eng::Engine>();
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> x(kLevelLeft, kLevelRight), y(4.5f, 16.0f), size(0.2f, 0.8f),
        turn(0.0f, 90.0f);

    for (int i = 0; i < 300; ++i) Box("rock", {x(random), y(random)}, {size(random), size(random)}, turn(random));
    for (int i = 0; i < 50; ++i) {
      eng::BoxCollider2D* trigger = Box("zone", {x(random), y(random)}, {3.0f * size(random), 3.0f * size(random)}, 0);
      trigger->SetIsTrigger(true);
      trigger->gameObject()->SetLayer(2);
    }
    for (int i = 0; i < 4; ++i) {
      Box("mirror", {15.0f + 25.0f * static_cast<float>(i), 7.0f}, {0.3f, 3.0f}, 35.0f)
          ->gameObject()
          ->AddComponent<RecordingReflecter>();
    }
    for (int i = 0; i < 3; ++i) {
      Box("wall", {25.0f + 28.0f * static_cast<float>(i), 10.0f}, {1.0f, 1.0f}, 0)
          ->gameObject()
          ->AddComponent<PlayerLightBlocker>();
    }
    for (int i = 0; i < 2; ++i) {
      eng::GameObject* crystal = eng::GameObject::Create("crystal");
      crystal->SetActive(false);
      crystal->transform()->SetPosition(Vector2(32.0f + 40.0f * static_cast<float>(i), 6.5f));
      auto* collider = crystal->AddComponent<eng::PolygonCollider2D>();
      collider->SetPoints({{0, 0}, {1.5f, 0}, {1.5f, 1.5f}, {0, 1.5f}});
      crystal->AddComponent<PlayerLightConverter>()->key = "glow";
      crystal->SetActive(true);
      colliders_.push_back(collider);
    }
    if (owners) {
      std::uniform_real_distribution<float> radius(0.5f, 2.0f);
      std::uniform_int_distribution<int> vertices(20, 60);
      for (int i = 0; i < 60; ++i) {
        eng::GameObject* object = eng::GameObject::Create("ledge");
        object->SetActive(false);
        object->transform()->SetPosition(Vector2(x(random), y(random)));
        auto* collider = object->AddComponent<eng::PolygonCollider2D>();
        collider->SetPoints(Star(random, radius(random), vertices(random)));
        object->AddComponent<PolygonNs::ColliderPolygonOwner>()->key = "base";
        object->SetActive(true);
        colliders_.push_back(collider);
      }
      colliders_.push_back(Ground(random));
    }

    if (aim) {
      eng::GameObject* player = eng::GameObject::Create("player");
      player_ = player->transform();
      player_->SetPosition(Vector2(LightX(0), kLightHeight));
      light_ = AddLight(player_, AimDirection(*aim), true);
    }
  }

  ~LightLevel() {
    engine_.reset();
    eng::RunResetHooks();
  }
  LightLevel(const LightLevel&) = delete;
  LightLevel& operator=(const LightLevel&) = delete;

  eng::Engine& engine() { return *engine_; }
  // The scene's own light; only with an aim.
  PlayerLight& light() { return *light_; }
  void MoveLight(long frame) { player_->SetPosition(Vector2(LightX(frame), kLightHeight)); }
  // Every collider that receives polygons: the converters, then the owners and the ground when present.
  const std::vector<eng::PolygonCollider2D*>& colliders() const { return colliders_; }
  eng::PolygonCollider2D* ground() const { return colliders_.size() > 2 ? colliders_.back() : nullptr; }
  // Every box in creation order: rocks, triggers, reflecters, blockers.
  const std::vector<eng::BoxCollider2D*>& boxes() const { return boxes_; }
  // The top of the ground's column under x before any light cut it; 0 off the ground or without owners.
  float GroundTop(float worldX) const {
    const auto column = static_cast<long>(std::floor((worldX - kGroundLeft) / kColumnWidth));
    if (column < 0 || column >= static_cast<long>(groundHeights_.size())) return 0.0f;
    return kColumnWidth * static_cast<float>(groundHeights_[static_cast<std::size_t>(column)]);
  }

 private:
  eng::BoxCollider2D* Box(const char* name, Vector2 center, Vector2 size, float degrees) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->SetPosition(center);
    object->transform()->SetEulerAngles({0, 0, degrees});
    auto* box = object->AddComponent<eng::BoxCollider2D>();
    box->SetSize(size);
    boxes_.push_back(box);
    return box;
  }

  // 750 columns of ground half a unit wide under the level, each a step up or down from the last (a random walk
  // between 1 and 4 units high): an outline of about 1,500 vertices.
  eng::PolygonCollider2D* Ground(std::mt19937& random) {
    eng::GameObject* object = eng::GameObject::Create("ground");
    object->SetActive(false);
    object->transform()->SetPosition(Vector2(kGroundLeft, 0.0f));
    auto* map = object->AddComponent<eng::Tilemap>();
    map->SetCellSize({kColumnWidth, kColumnWidth});
    std::bernoulli_distribution up(0.5);
    int height = 4;
    for (int column = 0; column < kGroundColumns; ++column) {
      for (int row = 0; row < height; ++row) map->SetTile({column, row}, true);
      groundHeights_.push_back(height);
      height = height == 2 ? 3 : height == 8 ? 7 : height + (up(random) ? 1 : -1);
    }
    object->AddComponent<eng::TilemapCollider2D>()->SetUsedByComposite(true);
    object->AddComponent<eng::CompositeCollider2D>();
    auto* owner = object->AddComponent<PolygonNs::TileColliderOwner>();
    owner->key = "base";
    object->SetActive(true);
    return owner->polygonCollider.get();
  }

  std::unique_ptr<eng::Engine> engine_;
  eng::Transform* player_ = nullptr;
  PlayerLight* light_ = nullptr;
  std::vector<eng::PolygonCollider2D*> colliders_;
  std::vector<eng::BoxCollider2D*> boxes_;
  std::vector<int> groundHeights_;
};

}  // namespace lightscene
