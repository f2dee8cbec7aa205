#pragma once
// Runs the callback lists set in scene data, then the code-subscribed events, at each lifecycle callback.
#include <optional>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/delegate.h"

namespace GameLib {

class MonoLiftTimeHelper : public eng::Behaviour {
 public:
  using LifeTimeEvent = eng::CallbackList<>;

  // Set in scene data; absent lists are skipped.
  std::optional<LifeTimeEvent> OnAwakeEvent;
  std::optional<LifeTimeEvent> OnStartEvent;
  std::optional<LifeTimeEvent> OnEnableEvent;
  std::optional<LifeTimeEvent> OnDisableEvent;
  std::optional<LifeTimeEvent> OnDestroyEvent;

  eng::Event<> AwakeAction;
  eng::Event<> StartAction;
  eng::Event<> EnableAction;
  eng::Event<> DisableAction;
  eng::Event<> DestroyAction;

  // Drops every code-subscribed handler; the scene lists stay.
  void ClearAction();
  void LogMsg(const std::string& msg);
  // Copies `prototype` under this object's parent (the root when it has none) and deactivates the copy.
  void Instantis(eng::GameObject* prototype);

  template <class V>
  void Visit(V& v) {
    v("OnAwakeEvent", OnAwakeEvent);
    v("OnStartEvent", OnStartEvent);
    v("OnEnableEvent", OnEnableEvent);
    v("OnDisableEvent", OnDisableEvent);
    v("OnDestroyEvent", OnDestroyEvent);
  }

 protected:
  void Awake() override { Run(OnAwakeEvent, AwakeAction); }
  void Start() override { Run(OnStartEvent, StartAction); }
  void OnEnable() override { Run(OnEnableEvent, EnableAction); }
  void OnDisable() override { Run(OnDisableEvent, DisableAction); }
  void OnDestroy() override { Run(OnDestroyEvent, DestroyAction); }

 private:
  static void Run(const std::optional<LifeTimeEvent>& list, const eng::Event<>& action) {
    if (list) list->Invoke();
    action.Invoke();
  }
};

}  // namespace GameLib
