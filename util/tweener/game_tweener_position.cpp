/*
 * Moves a transform between a captured start and endPos, driven by the engine callback that
 * matches updateType. Starting resets the clock and sets the direction. DoUpdate then waits out
 * the delay, samples the curve and stops the run at its end.
 */
#include "util/tweener/game_tweener_position.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace GameLib::Tweener {

void GameTweenerPosition::Update() {
  if (isPlaying_ && updateType == UpdateType::Update) DoUpdate(eng::Time::deltaTime());
}

void GameTweenerPosition::FixedUpdate() {
  if (isPlaying_ && updateType == UpdateType::FixUpdate) DoUpdate(eng::Time::unscaledDeltaTime());
}

void GameTweenerPosition::LateUpdate() {
  if (isPlaying_ && updateType == UpdateType::LateUpdate) DoUpdate(eng::Time::deltaTime());
}

void GameTweenerPosition::StartForward() { Start(true); }

void GameTweenerPosition::StartBackward() { Start(false); }

void GameTweenerPosition::Start(bool forward) {
  currentTime_ = 0.0f;
  isPlaying_ = true;
  forward_ = forward;
}

void GameTweenerPosition::StopTweener() {
  currentTime_ = 0.0f;
  isPlaying_ = false;
  inited_ = false;
}

void GameTweenerPosition::InitStartPosition() { startPos_ = transform()->position(); }

void GameTweenerPosition::DoUpdate(float deltaTime) {
  currentTime_ += deltaTime;
  if (currentTime_ < delay) return;
  // Captured once the delay is over, so movement during the wait counts. Starting again without a
  // stop keeps the earlier capture, since StopTweener is what clears inited_.
  if (!inited_) {
    inited_ = true;
    InitStartPosition();
  }
  float x = duration > 0.0f ? (currentTime_ - delay) / duration : 1.0f;
  if (!forward_) x = 1.0f - x;
  x = std::clamp(x, 0.0f, 1.0f);
  const float a = gameTweener.Evaluate(x);
  eng::Transform* moved = overrideObj ? target->transform() : transform();
  moved->SetPosition(startPos_ + (endPos - startPos_) * a);
  // Exact comparison works because clamp returns the bound itself once x reaches or passes it.
  if ((forward_ && x == 1.0f) || (!forward_ && x == 0.0f)) StopTweener();
}

}  // namespace GameLib::Tweener
