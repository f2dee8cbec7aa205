#pragma once
// The player body. Takes the player's input, keeps a one-slot buffer of jump and dash requests, owns the movement
// state machine, turns the states' requests into forces once per physics step, and keeps the facing side, the
// slope tilt of the sprite, the dash charge and the player's light.
//
// The input operations (SetInput, RequestJump, RequestDash, ActivateSkill1, DropSkill, RechargeDash) are targets of
// the input bindings set up in the scenes. The state operations need the machine, which is built when the
// component starts: before that they throw eng::fsm::NotInitializedError.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "light/player_light.h"
#include "player/actor_cmd.h"
#include "player/contact_dir.h"
#include "player/player_controller_attribute_config.h"
#include "player/player_state_enum.h"

class PlayerDetecter;
class PlayerFSM;

class PlayerController : public eng::Behaviour {
 public:
  using PlayerControllerAttributeConfig = ::PlayerControllerAttributeConfig;

  // Scene references: nothing in the code assigns them.
  eng::Ref<eng::Rigidbody2D> rb;
  eng::Ref<PlayerDetecter> detecter;
  PlayerControllerAttributeConfig Config;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  eng::Ref<eng::CircleCollider2D> playerCollider;
  eng::Ref<PlayerLight> Skill1;
  eng::Ref<eng::TrailRenderer> trailRenderer;
  eng::Ref<PlayerLight> Skill2;
  // On the body while the player stands idle (tough) and otherwise (smooth).
  eng::PhysicsMaterial2D smoothMat;
  eng::PhysicsMaterial2D toughMat;

  template <class V>
  void Visit(V& v) {
    v("rb", rb);
    v("detecter", detecter);
    v("Config", Config);
    v("animator", animator);
    v("spriteRenderer", spriteRenderer);
    v("playerCollider", playerCollider);
    v("Skill1", Skill1);
    v("trailRenderer", trailRenderer);
    v("Skill2", Skill2);
    v("smoothMat", smoothMat);
    v("toughMat", toughMat);
  }

  PlayerController();
  ~PlayerController() override;

  // The enabled controller, or null.
  static PlayerController* Instance();
  // The component's object carries a PlayerController.
  static bool IsPlayer(const eng::Component* component);

  // ---- input
  void SetInput(eng::Vector2 dir);
  void RequestJump();
  void RequestDash();
  void ActivateSkill1();
  void DropSkill();
  void RechargeDash();

  // ---- state control for the level flow
  void EnterState(PlayerStateEnum state, bool force);
  // Lets the active state end so that its pending change happens. Leaving Dead never waits: with nothing pending
  // the player goes to the state the transitions choose now, so a respawn that comes early cannot leave it dead.
  void ExiteCurrentState();
  PlayerStateEnum CurrentState() const;

  eng::Vector2 InputDir() const { return inputDir_; }
  bool FaceRight() const { return faceRight_; }
  int DashCharge() const { return dashCharge_; }
  eng::Rigidbody2D* RB() const { return &*rb; }
  PlayerDetecter* Detecter() const;
  bool LockDir() const { return !dirLocker_.empty(); }
  PlayerLight* CurrentSkill() const { return currentSkill_.get(); }
  PlayerFSM* FSM() const { return fsm_.get(); }
  // (1, 0) facing right, (-1, 0) facing left.
  eng::Vector2 FacingVector() const { return faceRight_ ? eng::Vector2::right() : eng::Vector2::left(); }
  // The buffered request, or null.
  const ActorCmd* CachedCommand() const { return cacheCmd_.get(); }
  eng::Vector2 AccumulatedForce() const { return force_; }
  eng::Vector2 AccumulatedImpulse() const { return forceImpulse_; }

  // ---- what the movement states use
  void DoJump();
  bool CanJump() const;
  void DoDash();
  bool CanDash() const;

  void GroundHorizontal();
  void GroupSpeedDamp();
  void AirHorizontal();
  void AirFall();

  void SetMatTough(bool tough);
  // The body's gravity scale becomes gravityMultipler times gravity (0 or 1).
  void SetGravity(float gravity);
  void AddForce(eng::Vector2 force, bool impulse);
  void SetVelocity(eng::Vector2 velocity);
  eng::Vector2 GetVelocity() const;
  int GetContacts(eng::ContactPoint2D* points, int capacity) const;

  // The sprite is mirrored exactly when facing left.
  void SetFace(bool right);
  // Degrees about the screen axis.
  void SetRotation(float angle);
  // The direction's angle, turned half a circle when facing left.
  void SetRotation(eng::Vector2 dir);
  // Plays the state unless it is already the one playing.
  void PlayAnim(const std::string& name, int layer);

  // While any locker is held, facing and tilt stay as they are. Lockers are compared by address.
  void AddLockDir(const void* locker);
  void RemoveLockDir(const void* locker);
  // Locked: still, kinematic, facing frozen.
  void LockPlayer(bool lock);

  void DisableSkill();
  void RotateSkill(float value);
  void UpdateDashTrail();

  // v mirrored about the line with this normal (which is not normalised).
  static eng::Vector2 CalculateSymmetricVector(eng::Vector2 v, eng::Vector2 normal);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerFSM& Machine() const;
  void CheckInputCache();
  void ApplyForce();
  void UpdateFacingAndTilt();
  void OnGroundStay(ContactDir dir);
  void CheckStartConfig() const;

  eng::Vector2 inputDir_;
  bool faceRight_ = true;
  int dashCharge_ = 0;
  eng::Ref<PlayerLight> currentSkill_;
  std::unique_ptr<PlayerFSM> fsm_;
  std::unique_ptr<ActorCmd> cacheCmd_;
  std::vector<const void*> dirLocker_;
  eng::Vector2 force_;
  eng::Vector2 forceImpulse_;
};
