#pragma once
// The root component of a loaded level. Its class-wide operations enter a level behind a fade; its instance
// operations respawn the player after a death, record a win and switch the camera cuts.
//
// Every flow that takes time is a runner started at once and handed to no one. The runners keep weak references
// only: a level or player destroyed while a fade runs makes their later steps do nothing.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/scene/asset_handle.h"
#include "flow/level/level_cut.h"

namespace LevelNs {

class LevelStageDirector : public eng::Behaviour {
 public:
  // Scene data the code does not read.
  eng::Ref<eng::GameObject> playerObject;
  eng::Ref<LevelCut> currentCut;
  // The first checkpoint of the first cut is the level's start point.
  std::vector<eng::Ref<LevelCut>> levelCuts;

  template <class V>
  void Visit(V& v) {
    v("playerObject", playerObject);
    v("levelCuts", levelCuts);
  }

  // The director of the level in play, or null.
  static LevelStageDirector* Current();
  // The level being played; 0 until the first EnterLevel, kept after a return to the title.
  static std::int32_t LevelIndex();
  // The load handle of the current level instance.
  static const eng::AssetHandle<eng::GameObject>& LevelResHandle();

  // Enters sub-level 0 of the level behind a fade. Dropped while another level change runs; a level without a
  // row is logged and changes nothing.
  static void EnterLevel(std::int32_t levelIndex);
  // Destroys the current level instance and releases its handle, when the handle is still valid.
  static void ExitLevel();

  // Kills the player and respawns it behind a fade: at the first checkpoint of the first cut when returnToStart is
  // set or no checkpoint of a living level was touched, else at the current checkpoint.
  void ResetLevel(bool returnToStart);
  // Raises the unlocked level to the next one, saves, and opens the result screen, or the end screen after the
  // last level.
  void Win();
  void EnterCut(LevelCut* cut);
  void EnterCut(std::int32_t index);
  void ExitCut();
  void PlacePlayerToStart();

  // The first checkpoint of the first cut; null (logged) when the level has none.
  CheckPoint* StartPoint() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Respawn(bool returnToStart);
};

}  // namespace LevelNs
