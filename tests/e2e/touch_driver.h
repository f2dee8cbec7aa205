#pragma once
// Plays the scripted runs' keys with fingers on the in-level screen's touch controls, as a player on a touchscreen:
// one finger rests on the stick's knob for the whole stretch and slides out for A/D (and W/S), one finger per
// held button. The touchscreen is connected by the driver and taken away when it goes.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/gesture_queue.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/input/touchscreen.h"

namespace e2etest {

// The centre of the UI element on the screen, in pixels from the bottom-left.
inline eng::Vector2 ScreenCentreOf(const eng::GameObject& element) {
  eng::Vector2 at;  // left at zero off any canvas
  lumenfold::ScreenCentre(element, at);
  return at;
}

class TouchDriver {
 public:
  // The run keys by the on-screen button that plays them (the objects of the in-level screen).
  static const std::map<std::string, std::string>& ButtonsByKey() {
    static const std::map<std::string, std::string> buttons = {
        {"K", "Jump"}, {"L", "Dash"}, {"J", "Light"}, {"H", "Drop"}};
    return buttons;
  }

  // `screen` is the in-level screen's root: the knob and the buttons are found under it by name. The knob finger
  // lands now; the screen takes it as a press on the knob in a later frame, so give it a frame or two first.
  explicit TouchDriver(const eng::GameObject& screen) : touch_(&eng::InputSystem::AddDevice<eng::Touchscreen>()) {
    for (const eng::Transform* child : screen.GetComponentsInChildren<eng::Transform>()) {
      places_[child->gameObject()->name()] = ScreenCentreOf(*child->gameObject());
    }
    touch_->BeginTouch(kStickFinger, places_.at("Knob"));
  }
  ~TouchDriver() {
    for (auto& [key, down] : held_) {
      if (down) touch_->EndTouch(FingerOf(key));
    }
    touch_->EndTouch(kStickFinger);
    eng::InputSystem::RemoveDevice(*touch_);
  }
  TouchDriver(const TouchDriver&) = delete;
  TouchDriver& operator=(const TouchDriver&) = delete;

  // False when the screen lacks a control the keys need.
  bool Has(const std::string& control) const { return places_.count(control) != 0; }

  // Holds exactly these run keys (the others lifted); false for a key no touch control plays.
  bool Hold(const std::vector<std::string>& keys) {
    const auto held = [&keys](const char* key) { return std::ranges::find(keys, key) != keys.end(); };
    const eng::Vector2 direction((held("D") ? 1.0f : 0.0f) - (held("A") ? 1.0f : 0.0f),
                                 (held("W") ? 1.0f : 0.0f) - (held("S") ? 1.0f : 0.0f));
    // Far past the knob's range: the stick reads full deflection.
    touch_->MoveTouch(kStickFinger, places_.at("Knob") + direction * kStickReach);
    bool known = true;
    for (const std::string& key : keys) {
      known = known && (ButtonsByKey().count(key) || key == "A" || key == "D" || key == "W" || key == "S");
    }
    for (const auto& [key, button] : ButtonsByKey()) {
      bool& down = held_[key];
      if (held(key.c_str()) && !down) touch_->BeginTouch(FingerOf(key), places_.at(button));
      if (!held(key.c_str()) && down) touch_->EndTouch(FingerOf(key));
      down = held(key.c_str());
    }
    return known;
  }

 private:
  static constexpr std::int64_t kStickFinger = 1;
  static constexpr float kStickReach = 400.0f;

  static std::int64_t FingerOf(const std::string& key) {
    return kStickFinger + 1 + std::distance(ButtonsByKey().begin(), ButtonsByKey().find(key));
  }

  eng::Touchscreen* touch_;
  std::map<std::string, eng::Vector2> places_;
  std::map<std::string, bool> held_;
};

}  // namespace e2etest
