#pragma once
// Brings the UI module up from a scene: loads the config tables, then the UI module, each to its end. It stands in
// the start scene until the game's own start-up flow loads the modules.
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace GameLib::UI {

class UIModuleStarter : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

 protected:
  void Start() override;

 private:
  static eng::Routine LoadModules();
};

}  // namespace GameLib::UI
