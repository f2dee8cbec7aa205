#pragma once
// The keyboard: one button per physical key (see keyboard_keys.h). The system always has exactly one.
#include <array>
#include <string>

#include "engine/input/input_device.h"
#include "engine/input/keyboard_keys.h"

namespace eng {

enum class Key {
#define LUMENFOLD_KEY_ENUM(e, name, display, sdl, usage) e,
  LUMENFOLD_KEYBOARD_KEYS(LUMENFOLD_KEY_ENUM)
#undef LUMENFOLD_KEY_ENUM
  Count
};

class Keyboard : public InputDevice {
 public:
  static constexpr const char* kLayout = "Keyboard";

  explicit Keyboard(std::string name = kLayout);

  // The system's keyboard.
  static Keyboard& current();

  const InputControl& key(Key key) const { return *keys_[static_cast<int>(key)]; }
  // The state after the last processed event.
  bool IsPressed(Key key) const;

  // Queued; the key changes in the next input update.
  void Press(Key key) { SetKey(key, true); }
  void Release(Key key) { SetKey(key, false); }
  void SetKey(Key key, bool down);

 private:
  std::array<InputControl*, static_cast<int>(Key::Count)> keys_{};
};

}  // namespace eng
