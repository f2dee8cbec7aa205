/*
 * Owns the action asset and gives access to it through cached map and action pointers, through one
 * view per map, and through methods that forward to the asset. The constructor fills the pointers,
 * which stay valid until Dispose destroys the asset and clears them. SetCallbacks on a view pairs
 * each action of its map with a receiver method, and Rebind moves those subscriptions from the old
 * receiver to the new one. The receiver slots and the control scheme indices live in the wrapper,
 * so separate views of the same map share one receiver.
 */
#include "input/input_actions.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/delegate.h"
#include "engine/input/embedded_input_action_asset.h"

namespace InputNs {

namespace {

using Handler = eng::Delegate<const InputActions::CallbackContext&>;

// Pairs one action with the receiver method that handles it, so that Rebind can serve both
// receiver interfaces with the same loop.
template <class I>
struct Hook {
  eng::InputAction* action;
  void (I::*method)(const InputActions::CallbackContext&);
};

// Takes the stored receiver's handlers off every notification of the map's actions, stores `instance` and, when it
// is set, puts its handlers on.
template <class I, std::size_t N>
void Rebind(I*& stored, I* instance, const std::array<Hook<I>, N>& hooks) {
  // The old receiver is still called through here, so it must be alive or already replaced by null
  // when a new one is set.
  if (stored != nullptr) {
    for (const Hook<I>& hook : hooks) {
      // No handle is kept from subscribing: the same receiver and method are bound again, and
      // removal relies on that delegate matching the one added earlier.
      const Handler handler = Handler::Bind(stored, hook.method);
      hook.action->started -= handler;
      hook.action->performed -= handler;
      hook.action->canceled -= handler;
    }
  }
  // Setting the same receiver twice does not double its handlers, because they were taken off
  // above before being put on again.
  stored = instance;
  if (instance != nullptr) {
    for (const Hook<I>& hook : hooks) {
      const Handler handler = Handler::Bind(instance, hook.method);
      hook.action->started += handler;
      hook.action->performed += handler;
      hook.action->canceled += handler;
    }
  }
}

}  // namespace

void InputActions::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
  using I = IPlayerActions;
  // An action added to the map needs a row here and a larger count. A count larger than the number
  // of rows would leave null actions at the end, which Rebind would then dereference.
  const std::array<Hook<I>, 7> hooks = {{
      {Move(), &I::OnMove},
      {Look(), &I::OnLook},
      {Skill1(), &I::OnSkill1},
      {Skill2(), &I::OnSkill2},
      {Jump(), &I::OnJump},
      {Dash(), &I::OnDash},
      {Interact(), &I::OnInteract},
  }};
  // The slot is passed by reference, so Rebind reads the previous receiver from the wrapper and
  // writes the new one back to it.
  Rebind(m_Wrapper->m_PlayerActionsCallbackInterface, instance, hooks);
}

void InputActions::UIActions::SetCallbacks(IUIActions* instance) const {
  using I = IUIActions;
  const std::array<Hook<I>, 10> hooks = {{
      {Navigate(), &I::OnNavigate},
      {Submit(), &I::OnSubmit},
      {Cancel(), &I::OnCancel},
      {Point(), &I::OnPoint},
      {Click(), &I::OnClick},
      {ScrollWheel(), &I::OnScrollWheel},
      {MiddleClick(), &I::OnMiddleClick},
      {RightClick(), &I::OnRightClick},
      {TrackedDevicePosition(), &I::OnTrackedDevicePosition},
      {TrackedDeviceOrientation(), &I::OnTrackedDeviceOrientation},
  }};
  Rebind(m_Wrapper->m_UIActionsCallbackInterface, instance, hooks);
}

// Actions are looked up within their own map, so each map has to be found first. Passing true
// makes a missing name fail here instead of leaving a null pointer for a later caller.
InputActions::InputActions() : asset_(eng::MakeEmbeddedInputActionAsset()) {
  m_Player = asset_->FindActionMap("Player", true);
  m_Player_Move = m_Player->FindAction("Move", true);
  m_Player_Look = m_Player->FindAction("Look", true);
  m_Player_Skill1 = m_Player->FindAction("Skill1", true);
  m_Player_Skill2 = m_Player->FindAction("Skill2", true);
  m_Player_Jump = m_Player->FindAction("Jump", true);
  m_Player_Dash = m_Player->FindAction("Dash", true);
  m_Player_Interact = m_Player->FindAction("Interact", true);

  m_UI = asset_->FindActionMap("UI", true);
  m_UI_Navigate = m_UI->FindAction("Navigate", true);
  m_UI_Submit = m_UI->FindAction("Submit", true);
  m_UI_Cancel = m_UI->FindAction("Cancel", true);
  m_UI_Point = m_UI->FindAction("Point", true);
  m_UI_Click = m_UI->FindAction("Click", true);
  m_UI_ScrollWheel = m_UI->FindAction("ScrollWheel", true);
  m_UI_MiddleClick = m_UI->FindAction("MiddleClick", true);
  m_UI_RightClick = m_UI->FindAction("RightClick", true);
  m_UI_TrackedDevicePosition = m_UI->FindAction("TrackedDevicePosition", true);
  m_UI_TrackedDeviceOrientation = m_UI->FindAction("TrackedDeviceOrientation", true);
}

InputActions::~InputActions() = default;

// The forwarding methods and the scheme lookup all pass through here, which turns use after
// Dispose into an exception. The views read the cached pointers directly and return null from
// their getters instead.
eng::InputActionAsset& InputActions::Asset() const {
  if (!asset_) throw std::logic_error("InputActions: used after Dispose");
  return *asset_;
}

std::vector<eng::InputBinding> InputActions::bindings() const { return Asset().bindings(); }

eng::InputAction* InputActions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
  return Asset().FindAction(actionNameOrId, throwIfNotFound);
}

int InputActions::FindBinding(const eng::InputBinding& bindingMask, eng::InputAction** action) const {
  return Asset().FindBinding(bindingMask, action);
}

const std::optional<eng::InputBinding>& InputActions::bindingMask() const { return Asset().bindingMask(); }

void InputActions::SetBindingMask(std::optional<eng::InputBinding> mask) { Asset().SetBindingMask(std::move(mask)); }

std::optional<std::vector<eng::InputDevice*>> InputActions::devices() const { return Asset().devices(); }

void InputActions::SetDevices(std::optional<std::vector<eng::InputDevice*>> devices) {
  Asset().SetDevices(std::move(devices));
}

const std::vector<eng::InputControlScheme>& InputActions::controlSchemes() const { return Asset().controlSchemes(); }

bool InputActions::Contains(const eng::InputAction* action) const { return Asset().Contains(action); }

void InputActions::Enable() { Asset().Enable(); }

void InputActions::Disable() { Asset().Disable(); }

std::vector<eng::InputAction*> InputActions::actions() const { return Asset().actions(); }

void InputActions::Dispose() {
  // A second call finds no asset and only writes the same nulls again.
  asset_.reset();
  // Everything below pointed into the asset.
  m_Player = m_UI = nullptr;
  // Goes through the addresses of the members so that the loop clears the fields themselves. A new
  // cached action has to be added to this list as well.
  for (eng::InputAction** action :
       {&m_Player_Move, &m_Player_Look, &m_Player_Skill1, &m_Player_Skill2, &m_Player_Jump, &m_Player_Dash,
        &m_Player_Interact, &m_UI_Navigate, &m_UI_Submit, &m_UI_Cancel, &m_UI_Point, &m_UI_Click,
        &m_UI_ScrollWheel, &m_UI_MiddleClick, &m_UI_RightClick, &m_UI_TrackedDevicePosition,
        &m_UI_TrackedDeviceOrientation}) {
    *action = nullptr;
  }
  // The receivers need no unsubscribing, since the actions holding their handlers were destroyed
  // with the asset. Clearing the slots keeps Rebind from reaching for those actions.
  m_PlayerActionsCallbackInterface = nullptr;
  m_UIActionsCallbackInterface = nullptr;
}

// Uses index as the caller's cache, where -1 means not looked up yet. If a scheme is found at
// position 1, the first call stores 1 and later calls go straight to that element.
const eng::InputControlScheme& InputActions::Scheme(int& index, std::string_view name) {
  // Fetched before the cached index is looked at, so a call after Dispose throws even when the
  // index is known.
  const eng::InputActionAsset& asset = Asset();
  if (index == -1) index = asset.FindControlSchemeIndex(name);
  // The index is still negative only when the lookup found nothing; the check keeps it from being
  // cast to a huge unsigned position.
  if (index < 0) throw std::out_of_range("InputActions: no control scheme named '" + std::string(name) + "'");
  return asset.controlSchemes()[static_cast<std::size_t>(index)];
}

// Each accessor ties a scheme name to its own index member; sharing one between two schemes would
// return whichever was looked up first.
const eng::InputControlScheme& InputActions::KeyboardMouseScheme() {
  return Scheme(m_KeyboardMouseSchemeIndex, "Keyboard&Mouse");
}
const eng::InputControlScheme& InputActions::GamepadScheme() { return Scheme(m_GamepadSchemeIndex, "Gamepad"); }
const eng::InputControlScheme& InputActions::TouchScheme() { return Scheme(m_TouchSchemeIndex, "Touch"); }
const eng::InputControlScheme& InputActions::JoystickScheme() { return Scheme(m_JoystickSchemeIndex, "Joystick"); }
const eng::InputControlScheme& InputActions::XRScheme() { return Scheme(m_XRSchemeIndex, "XR"); }

}  // namespace InputNs
