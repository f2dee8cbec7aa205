#pragma once
// A small headless level for the player's tests: flat ground, a wall on the right, a low ceiling on the left and
// a 30 degree slope far left, and a fully wired player that the tests drive through its public operations.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "light/player_light.h"
#include "player/player_controller.h"
#include "player/player_controller_attribute_config.h"
#include "player/player_detecter.h"
#include "player/player_state_enum.h"
#include "support/headless_fixture.h"

namespace playertest {

// Where things are. The ground's top is y = 0; a player of radius 0.5 stands with its centre at y = 0.5.
inline constexpr float kRadius = 0.5f;
inline constexpr float kStandY = 0.5f;
inline constexpr float kWallFaceX = 5.5f;       // the wall's left face, rising from the ground to y = 6
inline constexpr float kCeilingX = -8.0f;        // the middle of the ceiling, which spans 4 units
inline constexpr float kCeilingBottomY = 3.0f;
inline constexpr float kSlopeX = -25.0f;          // a spawn x above the slope
inline constexpr float kSlopeDegrees = 30.0f;     // the slope rises to the right

inline const eng::Color kCanDash{0.0f, 1.0f, 0.0f, 1.0f};
inline const eng::Color kNoDash{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr float kToughFriction = 1.0f;
inline constexpr float kSmoothFriction = 0.0f;
inline const char* const kLightKey = "player_light";

struct PlayerParts {
  eng::GameObject* object = nullptr;
  PlayerController* controller = nullptr;
  PlayerDetecter* detecter = nullptr;
  eng::Rigidbody2D* rb = nullptr;
  eng::CircleCollider2D* collider = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::Animator* animator = nullptr;
  eng::TrailRenderer* trail = nullptr;
  PlayerLight* light = nullptr;
};

// The tuning the tests reason with: a jump whose speed falls linearly from 8 to 0 over 1.5 s, a dash at constant
// full speed for 1 s.
PlayerControllerAttributeConfig TestConfig();

// Four quarter sectors around the axes, bounds on the diagonals: a floor normal is Down, a normal pointing right
// (a wall on the left) is Left.
std::vector<PlayerDetecter::ContactDirConfig> TestSectors();

// A fully wired player, built inactive, then activated as a scene load does; `adjust` runs before activation.
PlayerParts BuildPlayer(eng::Vector2 position, const std::function<void(PlayerParts&)>& adjust = {});

// Builds the level once in SetUp; players are spawned by the tests.
class PlayerLevelTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override;

  PlayerParts SpawnPlayer(eng::Vector2 position, const std::function<void(PlayerParts&)>& adjust = {}) {
    return BuildPlayer(position, adjust);
  }

  // Frames until the predicate holds after a frame; the number of frames run, or -1 when maxFrames ran out.
  int FramesUntil(const std::function<bool()>& done, int maxFrames = 500);

  eng::BoxCollider2D* ground = nullptr;
  eng::BoxCollider2D* wall = nullptr;
  eng::BoxCollider2D* ceiling = nullptr;
  eng::BoxCollider2D* slope = nullptr;
};

// Every PlayerFSMEvent as "Enter:Jump" or "Exit:Idle", in order.
class StateEventLog {
 public:
  StateEventLog();
  ~StateEventLog();
  StateEventLog(const StateEventLog&) = delete;
  StateEventLog& operator=(const StateEventLog&) = delete;

  std::vector<std::string> events;
};

}  // namespace playertest
