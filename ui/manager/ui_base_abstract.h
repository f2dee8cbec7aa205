#pragma once
// The base of every screen: the only screen type the UI manager knows. The screen bases implement it.
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace GameLib::UI {

class UIBaseAbstract : public eng::Behaviour {
 public:
  // Called once the screen's instance exists, before its load process starts.
  virtual void InitController() = 0;
  // Called at the end of the load process.
  virtual void OnUILoad() {}
  // Called during the release process.
  virtual void OnUIReleased() {}
  // A fresh routine per call; the manager destroys the screen once it has ended.
  virtual eng::RoutinePtr ReleaseProcess() = 0;
  // A fresh routine per call, run right after InitController.
  virtual eng::RoutinePtr LoadProcess() = 0;
};

}  // namespace GameLib::UI
