/*
 * Translates SDL events into queued changes on the engine's input devices. Handle dispatches each
 * event: keyboard and mouse go to the system's single devices, while pads, joysticks and touch are
 * looked up through maps from SDL ids to device ids. The maps and the opened SDL handles live in a
 * service of the current engine, but the flag for SDL's controller support is shared by the
 * process. Added events fill the pad and joystick maps, removed events empty them, and
 * touchscreens are created on first contact.
 */
#include "engine/input/sdl_input_bridge.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"

namespace eng {
namespace {

// Ties an SDL handle to the input device it feeds. One of the two pointers is set, by PadAdded or
// JoystickAdded, and Removed uses that to pick the matching close call.
struct Opened {
  int deviceId = 0;
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;
};

// SDL's game controller support is the process's; the devices opened for it belong to the engine they feed.
bool controllersStarted = false;

// The current engine's opened SDL devices: a service, closing them when its engine goes.
struct BridgeState {
  BridgeState() = default;
  ~BridgeState() { CloseHandles(); }
  // A copy would close the same handles a second time.
  BridgeState(const BridgeState&) = delete;
  BridgeState& operator=(const BridgeState&) = delete;

  // Clearing the maps makes a second call harmless, which matters because Close can run before the
  // destructor does. It closes SDL's handles and forgets the ids; it does not remove the input
  // devices from InputSystem.
  void CloseHandles() {
    for (auto& [instance, pad] : pads) SDL_GameControllerClose(pad.controller);
    for (auto& [instance, stick] : joysticks) SDL_JoystickClose(stick.joystick);
    pads.clear();
    joysticks.clear();
    touchscreens.clear();
  }

  std::map<SDL_JoystickID, Opened> pads;       // by SDL instance id
  std::map<SDL_JoystickID, Opened> joysticks;  // by SDL instance id
  std::map<SDL_TouchID, int> touchscreens;     // SDL touch device -> device id
};

BridgeState& S() { return Engine::Current().Service<BridgeState>(); }

// Gives null when the instance was never opened, or when its device is gone or is not a T, so
// callers must test the result before use.
template <class T>
T* Find(const std::map<SDL_JoystickID, Opened>& opened, SDL_JoystickID instance) {
  const auto it = opened.find(instance);
  if (it == opened.end()) return nullptr;
  return dynamic_cast<T*>(InputSystem::GetDevice(it->second.deviceId));
}

std::optional<Key> KeyOf(SDL_Scancode scancode) {
  switch (scancode) {
// Each table row becomes one case: the Enter row turns into SDL_SCANCODE_RETURN returning
// Key::Enter. Two rows with the same scancode would not compile.
#define LUMENFOLD_KEY_CASE(e, name, display, sdl, usage) \
  case SDL_SCANCODE_##sdl:                               \
    return Key::e;
    LUMENFOLD_KEYBOARD_KEYS(LUMENFOLD_KEY_CASE)
#undef LUMENFOLD_KEY_CASE
    default:
      return std::nullopt;
  }
}

// Maps by position, which holds because Open turns off SDL's label-based button names. Buttons
// without a counterpart give none and are ignored by Handle.
std::optional<GamepadButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    default: return std::nullopt;
  }
}

// The negative range is one step longer: -32768 / 32767 falls just below -1, so the clamp is
// needed.
float Axis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

// SDL counts pixel rows from the top; ours count from the bottom.
Vector2 FlipY(float x, float y) { return {x, static_cast<float>(Screen::height() - 1) - y}; }

// The added event carries a device index, good only for opening; later events carry the instance
// id, so that is the key of the map.
void PadAdded(int deviceIndex) {
  BridgeState& s = S();
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::ErrorF("game controller {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (s.pads.count(instance)) {
    // SDL counts opens of the same controller, so this close only undoes the extra one and the
    // first handle stays valid.
    SDL_GameControllerClose(controller);  // SDL reports pads present at start-up more than once
    return;
  }
  s.pads[instance] = Opened{InputSystem::AddDevice<Gamepad>().id(), controller, nullptr};
}

void JoystickAdded(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex)) return;  // handled as a gamepad
  BridgeState& s = S();
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
  if (!joystick) {
    Log::ErrorF("joystick {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
  if (s.joysticks.count(instance)) {
    SDL_JoystickClose(joystick);
    return;
  }
  // Stored under the instance id, so axis, button and removal events can find the device.
  s.joysticks[instance] = Opened{InputSystem::AddDevice<Joystick>().id(), nullptr, joystick};
}

// Serves both maps. An unknown instance is ignored, which covers a game controller's joystick
// removal, as it was never put in the joystick map. The entry is erased last because the steps
// before it read through the iterator.
void Removed(std::map<SDL_JoystickID, Opened>& opened, SDL_JoystickID instance) {
  const auto it = opened.find(instance);
  if (it == opened.end()) return;
  if (InputDevice* device = InputSystem::GetDevice(it->second.deviceId)) InputSystem::RemoveDevice(*device);
  if (it->second.controller) SDL_GameControllerClose(it->second.controller);
  if (it->second.joystick) SDL_JoystickClose(it->second.joystick);
  opened.erase(it);
}

void PadAxis(const SDL_ControllerAxisEvent& e) {
  Gamepad* pad = Find<Gamepad>(S().pads, e.which);
  if (!pad) return;
  const float v = Axis(e.value);
  auto stickAxis = [&](GamepadStick stick, bool isX) {
    // SDL reports one axis per event but SetStick takes both. Starting from the queued stick keeps
    // the other axis: after x = 0.5, a y event with v = 0.25 queues (0.5, -0.25), even when both
    // arrive before one update.
    Vector2 raw = pad->QueuedStick(stick);
    (isX ? raw.x : raw.y) = isX ? v : -v;  // SDL's y grows downwards
    pad->SetStick(stick, raw);
  };
  switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stickAxis(GamepadStick::Left, true); break;
    case SDL_CONTROLLER_AXIS_LEFTY: stickAxis(GamepadStick::Left, false); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: stickAxis(GamepadStick::Right, true); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: stickAxis(GamepadStick::Right, false); break;
    // Triggers run from 0 to 1, so a negative reading counts as released.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad->SetLeftTrigger(std::max(0.0f, v)); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad->SetRightTrigger(std::max(0.0f, v)); break;
    default: break;
  }
}

void JoystickAxis(const SDL_JoyAxisEvent& e) {
  Joystick* stick = Find<Joystick>(S().joysticks, e.which);
  // Only the first two axes form the stick; the rest are dropped.
  if (!stick || e.axis > 1) return;
  Vector2 raw = stick->QueuedStick();
  if (e.axis == 0) {
    raw.x = Axis(e.value);
  } else {
    raw.y = -Axis(e.value);
  }
  stick->SetStick(raw);
}

// The touchscreen for a touch id is created at its first event, and again if the stored device no
// longer exists, with the map entry replaced. Positions are fractions of the window, so they scale
// by the full height: y = 0.25 at height 1080 gives 810.
void Finger(const SDL_TouchFingerEvent& e) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  BridgeState& s = S();
  Touchscreen* screen = nullptr;
  const auto it = s.touchscreens.find(e.touchId);
  if (it != s.touchscreens.end()) screen = dynamic_cast<Touchscreen*>(InputSystem::GetDevice(it->second));
  if (!screen) {
    screen = &InputSystem::AddDevice<Touchscreen>();
    s.touchscreens[e.touchId] = screen->id();
  }
  // Normalised 0..1 from the top-left corner.
  const Vector2 position(e.x * static_cast<float>(Screen::width()), (1.0f - e.y) * static_cast<float>(Screen::height()));
  if (e.type == SDL_FINGERDOWN) {
    screen->BeginTouch(e.fingerId, position);
  } else if (e.type == SDL_FINGERMOTION) {
    screen->MoveTouch(e.fingerId, position);
  } else {
    screen->EndTouch(e.fingerId, position);
  }
}

// Extra buttons give none, so Handle consumes them without a write.
std::optional<MouseButton> MouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlInputBridge::Open() {
  // Starting the subsystem once lets the single quit in Close balance it. After a failure the flag
  // stays false, so a later call tries again.
  if (controllersStarted) return;
  // Positional face buttons: without this SDL swaps A/B and X/Y on Nintendo pads to follow their labels.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::ErrorF("game controllers are not available: {}", SDL_GetError());
    return;
  }
  controllersStarted = true;
}

void SdlInputBridge::Close() {
  // Handles are closed before the subsystem that owns them quits. With no current engine or no
  // bridge state there is nothing to close, but the subsystem is still shut down.
  if (Engine::HasCurrent()) {
    if (BridgeState* s = Engine::Current().FindService<BridgeState>()) s->CloseHandles();
  }
  if (!controllersStarted) return;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllersStarted = false;
}

bool SdlInputBridge::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A repeat counts as handled but queues nothing, as the key is already down.
      if (event.key.repeat) return true;
      if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode)) {
        Keyboard::current().SetKey(*key, event.type == SDL_KEYDOWN);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        // At height 1080, SDL's row 0 becomes 1079 and row 1079 becomes 0.
        Mouse::current().SetPosition(FlipY(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) {
        if (const std::optional<MouseButton> button = MouseButtonOf(event.button.button)) {
          Mouse::current().SetButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
      }
      return true;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) {
        // SDL marks a wheel whose values are reversed; multiplying by -1 turns them back, so -1
        // becomes 1.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Mouse::current().Scroll(Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign);
      }
      return true;
    case SDL_CONTROLLERDEVICEADDED: PadAdded(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Removed(S().pads, event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Gamepad* pad = Find<Gamepad>(S().pads, event.cbutton.which);
      const std::optional<GamepadButton> button = ButtonOf(event.cbutton.button);
      if (pad && button) pad->SetButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: PadAxis(event.caxis); return true;
    case SDL_JOYDEVICEADDED: JoystickAdded(event.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED: Removed(S().joysticks, event.jdevice.which); return true;
    // SDL sends joystick events for game controllers too; these find no entry in the joystick map,
    // so a pad is not handled twice.
    case SDL_JOYAXISMOTION: JoystickAxis(event.jaxis); return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      Joystick* stick = Find<Joystick>(S().joysticks, event.jbutton.which);
      if (stick && event.jbutton.button == 0) stick->SetTrigger(event.type == SDL_JOYBUTTONDOWN);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Finger(event.tfinger); return true;
    // False leaves other events, such as window events, to the caller.
    default: return false;
  }
}

}  // namespace eng
