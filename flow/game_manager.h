#pragma once
// Brings the game up from the start scene (save file, the start-up modules, the start menu) and takes it back to
// the title.
#include <vector>

#include "core/module/i_module.h"
#include "core/singleton/singleton_mono.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class GameManager : public SingletonMono<GameManager> {
 public:
  // The camera rig's brain on the main camera, set in the scene; the code does not read it.
  eng::Ref<eng::CameraBrain> CameraBrain;
  // The modules loaded at start-up, in load order; filled by the start-up routine.
  std::vector<GameLib::IModule*> initialModules;
  // Set in the scene: open the start menu at the end of start-up.
  bool popUI = false;

  template <class V>
  void Visit(V& v) {
    v("CameraBrain", CameraBrain);
    v("popUI", popUI);
  }

  // Releases every screen and the current level, then opens the start menu. Dropped while another level change
  // runs.
  void ReturnToTitle();

 protected:
  void Start() override;

 private:
  static eng::Routine InitFirst(eng::Ref<GameManager> self);
  static eng::Routine LoadModules(std::vector<GameLib::IModule*> modules);
};
