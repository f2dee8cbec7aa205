#pragma once
// The game flow's test bed: the UI module with probe screens and a short fade, the save archive on the test's data
// folder, level assets that hold only a director (for entering and winning levels), and a small level built in
// code with two cuts, checkpoints, objects shown per cut and a fully wired player on flat ground.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ClientArchive.pb.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/physics/box_collider2d.h"
#include "flow/level/check_point.h"
#include "flow/level/level_cut.h"
#include "flow/level/level_stage_director.h"
#include "player/player_level.h"
#include "ui/ui_test_support.h"

namespace flowtest {

using GameLib::UIType;

// Notes "<name> on" and "<name> off" in the UI trace when its object is shown or hidden.
class ShowRecorder : public eng::Behaviour {
 protected:
  void OnEnable() override { uitest::Note(name() + " on"); }
  void OnDisable() override { uitest::Note(name() + " off"); }
};

struct Cut {
  LevelNs::LevelCut* cut = nullptr;
  eng::VirtualCamera* camera = nullptr;  // "<cut>.cam", inactive at first
  eng::BoxCollider2D* region = nullptr;
  std::vector<LevelNs::CheckPoint*> checkPoints;
  std::vector<eng::GameObject*> shown;
};

// Ground top at y = 0. Cut "A" spans x in [-10, 10] with checkpoints at x = -5 and 5; cut "B" spans [10, 30] with
// a checkpoint at x = 15. Each cut shows its camera and one object, "A.go" or "B.go", inactive at first. The main
// camera carries the camera rig's brain, cutting at once.
struct CodeLevel {
  eng::GameObject* root = nullptr;
  LevelNs::LevelStageDirector* director = nullptr;
  Cut a, b;
};

inline constexpr float kStartX = -5.0f;

class FlowTest : public uitest::UITest {
 protected:
  void SetUp() override;

  eng::CameraBrain* brain = nullptr;

  // Level assets "test/level<n>" named "Level<n>" (a director only) with a row each in the level table, then the
  // archive, the tables and the UI module, as start-up brings them up.
  void BringUpWithLevels(const std::vector<std::int32_t>& levels);
  // The UI assets and the levels with their table, written and not loaded.
  void WriteLevelAssets(const std::vector<std::int32_t>& levels);
  // The archive read from the save file as a fresh start would.
  static void StartArchive();
  // Enters the level and runs frames until the entry and its fade are over.
  void EnterAndSettle(std::int32_t level);
  bool FlowSettled() const;

  CodeLevel BuildCodeLevel();
  playertest::PlayerParts SpawnPlayer(eng::Vector2 position);
  // Moves the player and runs a few frames so its trigger contacts begin.
  void Teleport(const playertest::PlayerParts& player, eng::Vector2 position, int frames = 3);

  // The saved message of the type read straight from the save file; nullopt when the file has none.
  template <class M>
  std::optional<M> SavedMessage() const {
    const std::optional<std::string> payload = SavedPayload(M::descriptor()->full_name());
    if (!payload) return std::nullopt;
    M message;
    EXPECT_TRUE(message.ParseFromString(*payload));
    return message;
  }
  // The archive holds this stored value before start-up reads it.
  void WriteSavedLevelArchive(const ArchiveNs::LevelArchive& archive) const;

  int LoadsOf(UIType type) const;

 private:
  std::optional<std::string> SavedPayload(const std::string& key) const;
  Cut BuildCut(const std::string& name, eng::Transform* parent, float centreX, std::vector<float> checkPointXs);
};

}  // namespace flowtest
