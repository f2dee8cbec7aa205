#pragma once
// A developer's probe for test scenes: logs the player's contact and movement-state events and every change of a
// rigid body's velocity, and offers operations that test buttons and tools bind to. The game's code never calls it.
#include <string>

#include "data/config/ui_type.h"
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/tilemap_collider2d.h"
#include "engine/tween/tween_animation.h"
#include "player/contact_dir.h"
#include "player/player_controller.h"
#include "player/player_detecter.h"
#include "player/player_state_enum.h"

class PlayerMoveTest : public eng::Behaviour {
 public:
  // The body whose velocity is watched and set.
  eng::Ref<eng::Rigidbody2D> RB;
  // Scene data that no operation reads.
  float moveForce = 0;
  float jumpForce = 0;
  eng::Ref<PlayerDetecter> detecter;
  eng::Ref<PlayerController> Controller;
  bool jump = false;
  eng::Ref<eng::PolygonCollider2D> polygon;
  // The velocity seen in the previous physics step.
  eng::Vector2 lastSpeed;
  // RotateToDir's input and result.
  eng::Vector3 EulerAngle;
  eng::Vector3 StartVector;
  eng::Vector3 EndVector;

  void SetV(eng::Vector2 v);
  void AddGravity();
  void RemoveGravity();
  // Moves the animation's tween to `to` seconds and lets it play on from there.
  void TestAniGOTO(eng::TweenAnimation* animation, float to);
  // Rebuilds the outline of the composite collider that the tilemap collider feeds; a missing (destroyed) tilemap
  // collider, or one without a composite, is logged and nothing happens.
  void ReCalCollider(eng::TilemapCollider2D* tilemapCollider);
  // EndVector = StartVector rotated by the engine's rotation from EulerAngle (degrees).
  void RotateToDir();
  // The polygon group and its dependents are recomputed in the next frame.
  void SetGroupDirty(const std::string& key);
  // The screen loads without being waited for.
  void LoadUI(GameLib::UIType type);

  template <class V>
  void Visit(V& v) {
    v("RB", RB);
    v("moveForce", moveForce);
    v("jumpForce", jumpForce);
    v("detecter", detecter);
    v("Controller", Controller);
    v("jump", jump);
    v("polygon", polygon);
    v("lastSpeed", lastSpeed);
    v("EulerAngle", EulerAngle);
    v("StartVector", StartVector);
    v("EndVector", EndVector);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Logs "v:" and the velocity whenever it differs from the previous step's.
  void FixedUpdate() override;

 private:
  void OnDetecterEnter(ContactDir dir);
  void OnDetecterExit(ContactDir dir);
  void OnStateEnter(PlayerStateEnum state);
  void OnStateExit(PlayerStateEnum state);
};
