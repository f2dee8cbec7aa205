/*
 * Runs a timed tween on one of the manager's update lists and turns elapsed time into a curve
 * value. Starting registers the object and clears its timer; the manager then calls Update, which
 * hands the blended value to the handlers and stops the run once progress reaches 1. The list
 * joined is remembered apart from the public updateType, because that setting can change mid-run
 * and leaving has to target the real list.
 */
#include "util/tweener/game_tweener.h"

#include <algorithm>

#include "core/update/update_manager.h"
#include "util/tweener/easing.h"

namespace GameLib::Tweener {
namespace {

// The registration calls of the list a run joins.
struct ListCalls {
  void (UpdateManager::*add)(IUpdateable*);
  void (UpdateManager::*remove)(const IUpdateable*);
};

// Choosing both calls in one place keeps joining and leaving on the same list; a value outside the
// enum falls back to the Update list.
ListCalls CallsOf(UpdateType list) {
  switch (list) {
    case UpdateType::FixUpdate:
      return {&UpdateManager::AddFixUpdate, &UpdateManager::RemoveFixUpdate};
    case UpdateType::LateUpdate:
      return {&UpdateManager::AddLateUpdate, &UpdateManager::RemoveLateUpdate};
    case UpdateType::Update:
      break;
  }
  return {&UpdateManager::AddUpdate, &UpdateManager::RemoveUpdate};
}

void RemoveFrom(UpdateManager& manager, UpdateType list, const IUpdateable* updateable) {
  (manager.*CallsOf(list).remove)(updateable);
}

}  // namespace

GameTweener::GameTweener(const GameTweener& other) : IUpdateable() { CopySettings(other); }

GameTweener& GameTweener::operator=(const GameTweener& other) {
  if (this != &other) {
    Leave();
    isLerpping_ = false;
    CopySettings(other);
  }
  return *this;
}

GameTweener::~GameTweener() { Leave(); }

// Run state stays out: a copied joined_ would claim a registration that was made for another
// object's address.
void GameTweener::CopySettings(const GameTweener& other) {
  curveType = other.curveType;
  curve = other.curve;
  easing = other.easing;
  update = other.update;
  duration = other.duration;
  updateType = other.updateType;
  delay = other.delay;
  action = other.action;
  fromValue_ = other.fromValue_;
  toValue_ = other.toValue_;
}

void GameTweener::Leave() {
  if (!joined_) return;
  if (UpdateManager* manager = UpdateManager::Existing()) RemoveFrom(*manager, *joined_, this);
  joined_.reset();
}

float GameTweener::Evaluate(float t) const {
  switch (curveType) {
    case CurveType::KeyframedCurve:
      return curve.Evaluate(t);
    case CurveType::EasingTweener:
      return Easing::GetDelegate(easing)(t, 0.0f, 1.0f, 1.0f);
  }
  return 0.0f;
}

void GameTweener::StartTweener(float fromValue, float toValue) {
  fromValue_ = fromValue;
  toValue_ = toValue;
  StartTweener();
}

void GameTweener::StartTweener() {
  if (isLerpping_) StopTweener();
  Leave();  // a run StopTweener could not take off its list
  isLerpping_ = true;
  currentTimer_ = 0.0f;
  (UpdateManager::Instance()->*CallsOf(updateType).add)(this);
  joined_ = updateType;
}

void GameTweener::StopTweener() {
  isLerpping_ = false;
  if (UpdateManager* manager = UpdateManager::Existing()) RemoveFrom(*manager, updateType, this);
  if (joined_ == updateType) joined_.reset();
}

void GameTweener::Update(float deltaTime) {
  currentTimer_ += deltaTime;
  const float elapsed = currentTimer_ - delay;
  // The wait counts as progress 0, so handlers already receive the start of the curve during it.
  // With delay 0.5 and duration 2, a timer of 1.5 gives elapsed 1 and progress 0.5.
  const float progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : (elapsed >= 0.0f ? 1.0f : 0.0f);
  currentValue_ = progress;
  if (action.Handlers()) action.Invoke(fromValue_ + Evaluate(progress) * (toValue_ - fromValue_));
  if (progress >= 1.0f) StopTweener();
}

}  // namespace GameLib::Tweener
