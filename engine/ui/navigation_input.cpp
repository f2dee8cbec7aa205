/*
 * Turns two input actions into selection moves and clicks. Process first makes sure Ready has
 * built the actions, then reduces the stick or key value to one of four unit directions, asks
 * MoveDue about the timing and lets Move pick a target. Submit presses arrive through a callback
 * that merely counts them; Process plays the count back as clicks after the move, so a press in
 * the same frame acts on the selection as the move left it.
 */
#include "engine/ui/navigation_input.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/embedded_input_action_asset.h"
#include "engine/input/input_action_asset.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/navigation_targets.h"
#include "engine/ui/selectable.h"

namespace eng {
namespace {

// Frame times summed in floats fall a hair short of the delays they add up to.
constexpr float kTimeSlack = 1e-4f;

// The result holds exact zeros and ones, which lets MoveDue compare directions with ExactlyEquals.
// On a tie the vertical axis wins: (0.6, 0.6) gives (0, 1), while (0.4, 0.45) is inside the
// deadzone and gives zero.
Vector2 DirectionOf(Vector2 value) {
  if (std::max(std::abs(value.x), std::abs(value.y)) < NavigationInput::kMoveDeadzone) return Vector2();
  if (std::abs(value.x) > std::abs(value.y)) return Vector2(value.x > 0 ? 1.0f : -1.0f, 0.0f);
  return Vector2(0.0f, value.y > 0 ? 1.0f : -1.0f);
}

}  // namespace

NavigationInput::NavigationInput() = default;
NavigationInput::~NavigationInput() = default;

bool NavigationInput::Ready() {
  if (asset_) return true;
  if (unavailable_) return false;
  try {
    asset_ = MakeEmbeddedInputActionAsset();
    navigate_ = asset_->FindAction("UI/Navigate", true);
    submit_ = asset_->FindAction("UI/Submit", true);
  } catch (const std::exception& error) {
    Log::ErrorF("UI navigation needs the UI map's Navigate and Submit actions: {}", error.what());
    asset_.reset();
    unavailable_ = true;
    return false;
  }
  // Reached once at most, after both lookups succeeded, so a press is never counted twice.
  submit_->performed += Delegate<const InputAction::CallbackContext&>::Bind(this, &NavigationInput::OnSubmit);
  navigate_->Enable();
  submit_->Enable();
  return true;
}

void NavigationInput::OnSubmit(const InputAction::CallbackContext&) { ++submitPresses_; }

void NavigationInput::Process(EventSystem* eventSystem) {
  if (!Ready()) return;
  if (!eventSystem) {
    submitPresses_ = 0;  // a press nobody could take does not wait for the next event system
    return;
  }
  // Handlers run by a move or a click may destroy the event system; the loop below checks this
  // before each further click.
  const Ref<EventSystem> alive(eventSystem);
  const Vector2 direction = DirectionOf(navigate_->ReadValue<Vector2>());
  if (MoveDue(direction)) Move(*eventSystem, direction);
  // Taken and cleared before the clicks run, so a press counted during a handler is kept for the
  // next call.
  const int presses = submitPresses_;
  submitPresses_ = 0;
  for (int press = 0; press < presses && alive; ++press) Submit(*eventSystem);
}

bool NavigationInput::MoveDue(Vector2 direction) {
  const float now = Time::unscaledTime();
  if (!direction.ExactlyEquals(heldDirection_)) {
    heldDirection_ = direction;
    movesWhileHeld_ = 0;
  }
  if (direction.ExactlyEquals(Vector2())) return false;
  if (movesWhileHeld_ > 0) {
    // Held from time 0, moves fall at 0, 0.5, 0.6, 0.7 and so on: the longer wait applies just
    // between the first and second move.
    const float wait = movesWhileHeld_ == 1 ? kRepeatDelay : kRepeatRate;
    if (now - lastMoveTime_ + kTimeSlack < wait) return false;
  }
  ++movesWhileHeld_;
  lastMoveTime_ = now;
  return true;
}

void NavigationInput::Move(EventSystem& eventSystem, Vector2 direction) {
  const std::vector<NavigationTarget> targets = FindNavigationTargets(eventSystem);
  const NavigationTarget* from = TargetOn(targets, eventSystem.currentSelectedGameObject());
  const NavigationTarget* to = from ? NearestTarget(targets, *from, direction) : FirstTarget(targets);
  if (to) eventSystem.SetSelectedGameObject(to->selectable->gameObject());
}

void NavigationInput::Submit(EventSystem& eventSystem) {
  GameObject* selected = eventSystem.currentSelectedGameObject();
  // Searched afresh for each press, since a move or an earlier click may have hidden or covered
  // the selected object.
  const std::vector<NavigationTarget> targets = FindNavigationTargets(eventSystem);
  const NavigationTarget* target = TargetOn(targets, selected);
  if (!target) return;
  PointerEventData click;
  click.eventSystem = &eventSystem;
  click.position = click.pressPosition = target->centre;
  click.pointerPress = click.rawPointerPress = selected;
  click.eligibleForClick = true;
  click.clickCount = 1;
  click.clickTime = Time::unscaledTime();
  ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(selected, click, &IPointerClickHandler::OnPointerClick);
}

}  // namespace eng
