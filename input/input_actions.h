#pragma once
// The wrapper over the embedded action asset "InputActions", in the shape a generator gives it: it builds the asset
// when constructed, keeps each map and action at hand, offers one view per map, and forwards the asset's collection
// operations. The routing module owns the one instance of the running game.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_control_scheme.h"

namespace InputNs {

class InputActions {
 public:
  using CallbackContext = eng::InputAction::CallbackContext;

  // Receivers of every notification (started, performed, canceled) of one map's actions.
  class IPlayerActions {
   public:
    virtual ~IPlayerActions() = default;
    virtual void OnMove(const CallbackContext& context) = 0;
    virtual void OnLook(const CallbackContext& context) = 0;
    virtual void OnSkill1(const CallbackContext& context) = 0;
    virtual void OnSkill2(const CallbackContext& context) = 0;
    virtual void OnJump(const CallbackContext& context) = 0;
    virtual void OnDash(const CallbackContext& context) = 0;
    virtual void OnInteract(const CallbackContext& context) = 0;
  };
  class IUIActions {
   public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const CallbackContext& context) = 0;
    virtual void OnSubmit(const CallbackContext& context) = 0;
    virtual void OnCancel(const CallbackContext& context) = 0;
    virtual void OnPoint(const CallbackContext& context) = 0;
    virtual void OnClick(const CallbackContext& context) = 0;
    virtual void OnScrollWheel(const CallbackContext& context) = 0;
    virtual void OnMiddleClick(const CallbackContext& context) = 0;
    virtual void OnRightClick(const CallbackContext& context) = 0;
    virtual void OnTrackedDevicePosition(const CallbackContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const CallbackContext& context) = 0;
  };

  // Views of one map; they hold only the wrapper.
  class PlayerActions {
   public:
    explicit PlayerActions(InputActions& wrapper) : m_Wrapper(&wrapper) {}
    eng::InputAction* Move() const { return m_Wrapper->m_Player_Move; }
    eng::InputAction* Look() const { return m_Wrapper->m_Player_Look; }
    eng::InputAction* Skill1() const { return m_Wrapper->m_Player_Skill1; }
    eng::InputAction* Skill2() const { return m_Wrapper->m_Player_Skill2; }
    eng::InputAction* Jump() const { return m_Wrapper->m_Player_Jump; }
    eng::InputAction* Dash() const { return m_Wrapper->m_Player_Dash; }
    eng::InputAction* Interact() const { return m_Wrapper->m_Player_Interact; }
    eng::InputActionMap* Get() const { return m_Wrapper->m_Player; }
    void Enable() const { Get()->Enable(); }
    void Disable() const { Get()->Disable(); }
    bool enabled() const { return Get()->enabled(); }
    operator eng::InputActionMap*() const { return Get(); }
    // Moves every handler from the previous receiver (if any) to `instance` (null clears).
    void SetCallbacks(IPlayerActions* instance) const;

   private:
    InputActions* m_Wrapper;
  };
  class UIActions {
   public:
    explicit UIActions(InputActions& wrapper) : m_Wrapper(&wrapper) {}
    eng::InputAction* Navigate() const { return m_Wrapper->m_UI_Navigate; }
    eng::InputAction* Submit() const { return m_Wrapper->m_UI_Submit; }
    eng::InputAction* Cancel() const { return m_Wrapper->m_UI_Cancel; }
    eng::InputAction* Point() const { return m_Wrapper->m_UI_Point; }
    eng::InputAction* Click() const { return m_Wrapper->m_UI_Click; }
    eng::InputAction* ScrollWheel() const { return m_Wrapper->m_UI_ScrollWheel; }
    eng::InputAction* MiddleClick() const { return m_Wrapper->m_UI_MiddleClick; }
    eng::InputAction* RightClick() const { return m_Wrapper->m_UI_RightClick; }
    eng::InputAction* TrackedDevicePosition() const { return m_Wrapper->m_UI_TrackedDevicePosition; }
    eng::InputAction* TrackedDeviceOrientation() const { return m_Wrapper->m_UI_TrackedDeviceOrientation; }
    eng::InputActionMap* Get() const { return m_Wrapper->m_UI; }
    void Enable() const { Get()->Enable(); }
    void Disable() const { Get()->Disable(); }
    bool enabled() const { return Get()->enabled(); }
    operator eng::InputActionMap*() const { return Get(); }
    void SetCallbacks(IUIActions* instance) const;

   private:
    InputActions* m_Wrapper;
  };

  // Builds the asset from the embedded text and looks up every map and action; a missing one throws
  // std::out_of_range (the embedded asset has them all).
  InputActions();
  ~InputActions();
  InputActions(const InputActions&) = delete;
  InputActions& operator=(const InputActions&) = delete;

  // Null after Dispose.
  eng::InputActionAsset* asset() const { return asset_.get(); }

  // Forwarded to the asset. Each throws std::logic_error after Dispose.
  std::vector<eng::InputBinding> bindings() const;
  eng::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
  int FindBinding(const eng::InputBinding& bindingMask, eng::InputAction** action) const;
  const std::optional<eng::InputBinding>& bindingMask() const;
  void SetBindingMask(std::optional<eng::InputBinding> mask);
  std::optional<std::vector<eng::InputDevice*>> devices() const;
  void SetDevices(std::optional<std::vector<eng::InputDevice*>> devices);
  const std::vector<eng::InputControlScheme>& controlSchemes() const;
  bool Contains(const eng::InputAction* action) const;
  void Enable();
  void Disable();
  // Every action: the "Player" map's in asset order, then the "UI" map's.
  std::vector<eng::InputAction*> actions() const;
  // Destroys the asset; the wrapper is not used afterwards.
  void Dispose();

  PlayerActions Player() { return PlayerActions(*this); }
  UIActions UI() { return UIActions(*this); }

  // Looked up by name on the first call only.
  const eng::InputControlScheme& KeyboardMouseScheme();
  const eng::InputControlScheme& GamepadScheme();
  const eng::InputControlScheme& TouchScheme();
  const eng::InputControlScheme& JoystickScheme();
  const eng::InputControlScheme& XRScheme();

 private:
  eng::InputActionAsset& Asset() const;
  const eng::InputControlScheme& Scheme(int& index, std::string_view name);

  std::unique_ptr<eng::InputActionAsset> asset_;

  eng::InputActionMap* m_Player = nullptr;
  IPlayerActions* m_PlayerActionsCallbackInterface = nullptr;
  eng::InputAction* m_Player_Move = nullptr;
  eng::InputAction* m_Player_Look = nullptr;
  eng::InputAction* m_Player_Skill1 = nullptr;
  eng::InputAction* m_Player_Skill2 = nullptr;
  eng::InputAction* m_Player_Jump = nullptr;
  eng::InputAction* m_Player_Dash = nullptr;
  eng::InputAction* m_Player_Interact = nullptr;

  eng::InputActionMap* m_UI = nullptr;
  IUIActions* m_UIActionsCallbackInterface = nullptr;
  eng::InputAction* m_UI_Navigate = nullptr;
  eng::InputAction* m_UI_Submit = nullptr;
  eng::InputAction* m_UI_Cancel = nullptr;
  eng::InputAction* m_UI_Point = nullptr;
  eng::InputAction* m_UI_Click = nullptr;
  eng::InputAction* m_UI_ScrollWheel = nullptr;
  eng::InputAction* m_UI_MiddleClick = nullptr;
  eng::InputAction* m_UI_RightClick = nullptr;
  eng::InputAction* m_UI_TrackedDevicePosition = nullptr;
  eng::InputAction* m_UI_TrackedDeviceOrientation = nullptr;

  int m_KeyboardMouseSchemeIndex = -1;
  int m_GamepadSchemeIndex = -1;
  int m_TouchSchemeIndex = -1;
  int m_JoystickSchemeIndex = -1;
  int m_XRSchemeIndex = -1;
};

}  // namespace InputNs
