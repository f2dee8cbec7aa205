#pragma once
// The requests the player's one-slot input buffer holds until they can be carried out or expire.
class PlayerController;

class ActorCmd {
 public:
  ActorCmd(PlayerController* controller, float timer) : PlayerCTRL(controller), timer_(timer) {}
  virtual ~ActorCmd() = default;

  virtual void DO() = 0;
  virtual bool CanDo() { return true; }

  // The expiry time on the physics clock.
  float Timer() const { return timer_; }
  void SetTimer(float timer) { timer_ = timer; }

  PlayerController* PlayerCTRL;

 private:
  float timer_;
};

class JumpCmd : public ActorCmd {
 public:
  using ActorCmd::ActorCmd;
  void DO() override;
  bool CanDo() override;
};

class DashCmd : public ActorCmd {
 public:
  using ActorCmd::ActorCmd;
  void DO() override;
  bool CanDo() override;
};
