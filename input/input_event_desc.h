#pragma once
// One input binding, an element of a binding source's list in scene data: the action it listens to, what it
// receives, and the callback lists to run when the action is performed or canceled, or when it is polled.
#include <cstdint>
#include <memory>

#include "engine/core/callback_list.h"
#include "engine/core/math/vector2.h"
#include "input/input_action_type.h"
#include "input/input_value_type.h"
#include "input/shared_callback_list_codec.h"

namespace InputNs {

struct InputEventDesc {
  template <class... A>
  using Callbacks = std::shared_ptr<eng::CallbackList<A...>>;

  InputValueType ValueType = InputValueType::Button;
  InputActionType Action = InputActionType::Move;
  // Any list may be absent (null); an absent list is skipped.
  Callbacks<> onButtonTriggered;
  Callbacks<float> onVector1Triggered;
  Callbacks<eng::Vector2> onVector2Triggered;
  Callbacks<> onButtonCanceled;
  Callbacks<float> onVector1Canceled;          // run with 0
  Callbacks<eng::Vector2> onVector2Canceled;   // run with the zero vector
  // Kept with the binding; routing goes by registration order instead.
  std::int32_t Order = 0;
  // Receives notifications even when it is not the first binding of its action.
  bool IgnoreBlockCheck = false;
  // Polled every tick instead of receiving notifications.
  bool frameUpdate = false;
  // Marks an action of the "UI" map; set exactly for the ids 7 to 16.
  bool ui = false;

  // The same value type, action and list objects; Order and the flags take no part.
  friend bool operator==(const InputEventDesc& a, const InputEventDesc& b);
  // From the value type and the action only, so equal bindings hash alike.
  std::int32_t GetHashCode() const;
  // By action id.
  int CompareTo(const InputEventDesc& other) const;

  template <class V>
  void Visit(V& v) {
    v("ValueType", ValueType);
    v("Action", Action);
    v("onButtonTriggered", onButtonTriggered);
    v("onVector1Triggered", onVector1Triggered);
    v("onVector2Triggered", onVector2Triggered);
    v("onButtonCanceled", onButtonCanceled);
    v("onVector1Canceled", onVector1Canceled);
    v("onVector2Canceled", onVector2Canceled);
    v("Order", Order);
    v("IgnoreBlockCheck", IgnoreBlockCheck);
    v("frameUpdate", frameUpdate);
    v("ui", ui);
  }
};

}  // namespace InputNs
