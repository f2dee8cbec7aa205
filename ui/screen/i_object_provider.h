#pragma once
// A UI component or screen that offers itself to the event bus's data providers while it is loaded. The screen
// processes register and unregister whatever implements IObjectProvider; IObjectProviderOf<T> supplies the usual
// bodies, and an implementer overrides the properties to choose its key and priority or to opt out.
#include <cstdint>

#include "core/event/event_manager.h"

namespace GameLib::UI {

class IObjectProvider {
 public:
  virtual ~IObjectProvider() = default;
  virtual void Regist() = 0;
  virtual void UnRegist() = 0;
};

// Offers the object as a T* under Key (or without a key when Key is 0), at priority Piority.
template <class T>
class IObjectProviderOf : public IObjectProvider {
 public:
  virtual std::int32_t Piority() const { return 0; }
  virtual std::int32_t Key() const { return 0; }
  virtual bool regist() const { return true; }

  void Regist() override {
    if (!regist()) return;
    auto getter = [this] { return Get(); };
    if (Key() != 0) {
      EventManageNs::EventManager::RegistDataProvider<T*>(this, Key(), getter, Piority());
    } else {
      EventManageNs::EventManager::RegistDataProvider<T*>(this, getter, Piority());
    }
  }

  void UnRegist() override {
    if (!regist()) return;
    if (Key() != 0) {
      EventManageNs::EventManager::UnRegistDataProvider(this, Key());
    } else {
      EventManageNs::EventManager::UnRegistDataProvider(this);
    }
  }

  // The object itself as a T, or null when it is not one.
  virtual T* Get() { return dynamic_cast<T*>(this); }
};

}  // namespace GameLib::UI
