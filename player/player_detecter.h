#pragma once
// The player's contact sensor. Once per frame it reads the body's contacts, remembers each distinct contact for a
// few updates so that contacts flickering between physics steps do not make the movement flicker, sorts the
// remembered normals into direction sectors and raises enter, stay and exit events per direction. It also relays
// the start and end of the body's collisions.
//
// Normals point away from the touched surface toward the player: flat ground gives (0, 1).
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/layer_mask.h"
#include "player/contact_dir.h"

class PlayerController;

class PlayerDetecter : public eng::Behaviour {
 public:
  // A sector of normals feeding one direction: the open region strictly between v1 and v2 on the side where they
  // are less than 180 degrees apart.
  struct ContactDirConfig {
    ContactDir Dir = ContactDir::Up;
    eng::Vector2 v1;
    eng::Vector2 v2;

    template <class V>
    void Visit(V& v) {
      v("Dir", Dir);
      v("v1", v1);
      v("v2", v2);
    }
  };

  // A remembered contact; it counts for maxEnergy updates after it was last seen.
  class CalculateContactPointData {
   public:
    CalculateContactPointData(eng::Vector3 contactPoint, eng::Vector2 normal, eng::Collider2D* collider)
        : ContactPoint(contactPoint), Normal(normal), Collider(collider), Energy(maxEnergy) {}

    void Recharge() { Energy = maxEnergy; }

    // In the sensor's local space, so that a contact that moves with the player stays one entry.
    eng::Vector3 ContactPoint;
    eng::Vector2 Normal;
    eng::Ref<eng::Collider2D> Collider;
    int maxEnergy = 5;
    int Energy;
  };

  static constexpr int kContactCapacity = 30;

  eng::Ref<PlayerController> PlayerCTRL;
  std::vector<ContactDirConfig> dirConfigs;
  eng::LayerMask ignoreLayer;
  eng::Ref<eng::CircleCollider2D> m_collider;

  template <class V>
  void Visit(V& v) {
    v("PlayerCTRL", PlayerCTRL);
    v("dirConfigs", dirConfigs);
    v("ignoreLayer", ignoreLayer.value);
    v("m_collider", m_collider);
  }

  // The sensor update: runs when the component is enabled and once every frame.
  void CheckContact();

  // The unit-length average of the remembered normals (every entry, also those in no sector), or (0, 0).
  eng::Vector2 AverageNormal() const { return averageNormal_; }
  // The object's position lowered by the circle's own radius (the object's scale is not applied).
  eng::Vector2 FootPos() const;

  // Throws std::out_of_range for a direction that no sector names.
  bool HasDir(ContactDir dir) const;
  // The mean normal of the direction (not normalised), or (0, 0) when it has none or no sector.
  eng::Vector2 GetContactDir(ContactDir dir) const;
  bool HasHorizontalForce() const;

  // Both cross products strictly positive: a lies strictly between v1 and v2; the lengths do not matter.
  static bool IsVectorBetween(eng::Vector2 a, eng::Vector2 v1, eng::Vector2 v2);

  const std::vector<CalculateContactPointData>& calculateData() const { return calculateData_; }

  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  void OnCollisionExit2D(const eng::Collision2D& collision) override;

 protected:
  void OnEnable() override { CheckContact(); }
  void Update() override { CheckContact(); }

 private:
  using DirFlags = std::array<bool, 4>;

  static float CrossProduct(eng::Vector2 v1, eng::Vector2 v2) { return v1.x * v2.y - v1.y * v2.x; }
  bool IsInLayerMask(const eng::GameObject* obj, eng::LayerMask mask) const;
  DirFlags Flags() const;
  void Remember(const eng::ContactPoint2D& contact);
  void RaiseDirectionEvents(const DirFlags& previous, const DirFlags& current);

  std::array<eng::ContactPoint2D, kContactCapacity> m_cachePoints{};
  std::vector<CalculateContactPointData> calculateData_;
  // (sum of normals, count) per configured direction.
  std::map<ContactDir, std::pair<eng::Vector2, int>> dirAverages_;
  eng::Vector2 averageNormal_;
};
