/*
 * Builds one button per entry of the key table and keeps pointers to them indexed by Key, so
 * reading a key is an array lookup and changing one queues a write of 1 or 0.
 */
#include "engine/input/keyboard.h"

#include <utility>

#include "engine/input/input_system.h"

namespace eng {

Keyboard::Keyboard(std::string name) : InputDevice(kLayout, std::move(name)) {
  auto usages = [](const char* usage) {
    // An empty usage gives an empty list, not a list holding one empty string.
    return *usage ? std::vector<std::string>{usage} : std::vector<std::string>{};
  };
#define LUMENFOLD_KEY_ADD(e, name, display, sdl, usage) \
  keys_[static_cast<int>(Key::e)] = &AddButton(nullptr, name, display, usages(usage));
  LUMENFOLD_KEYBOARD_KEYS(LUMENFOLD_KEY_ADD)
#undef LUMENFOLD_KEY_ADD
}

Keyboard& Keyboard::current() { return InputSystem::keyboard(); }

bool Keyboard::IsPressed(Key key) const { return keys_[static_cast<int>(key)]->ReadValue().x >= 0.5f; }

void Keyboard::SetKey(Key key, bool down) { QueueWrites({{keys_[static_cast<int>(key)], down ? 1.0f : 0.0f}}); }

}  // namespace eng
