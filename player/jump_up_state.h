#pragma once
// The rising jump. Gravity is off and each physics step an impulse makes the vertical speed follow the jump curve
// (exactly so for a body of mass 1). The jump runs for its full duration, even after landing on a platform, unless
// a ceiling contact begins; only then may a pending change take place.
#include "player/player_state.h"
#include "player/contact_dir.h"

class JumpUpState : public PlayerState {
 public:
  explicit JumpUpState(PlayerController* controller) : PlayerState(controller, true, false) {}
  ~JumpUpState() override;

  void OnEnter() override;
  void OnLogic() override;
  void OnExit() override;
  void RemoveListeners() override;

  float lastSpeed = 0.0f;
  float currentTimer = 0.0f;

 private:
  void SpeedUpdate();
  void TimeUpdate();
  void OnDetecterEnter(ContactDir dir);
};
