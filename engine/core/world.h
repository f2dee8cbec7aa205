#pragma once
// Owns every GameObject, runs the lifecycle hooks and the per-kind dispatch of the frame's stages.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_handle.h"

namespace eng {

class World {
 public:
  World();
  ~World();  // drops every object without running hooks
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // An active root object. With underConstruction, no hook of the object or of anything added beneath it runs
  // until FinishConstruction is called on it (Instantiate builds whole trees this way).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool underConstruction = false);
  void FinishConstruction(GameObject* root);

  const std::vector<Transform*>& roots() const { return roots_; }
  // First object with this name, searching active objects depth first in scene order.
  GameObject* Find(std::string_view name) const;
  std::size_t objectCount() const { return objects_.size(); }
  // Whether `object` is one of this world's objects now; the pointer is only looked up, never followed.
  bool Holds(const GameObject* object) const { return objects_.contains(const_cast<GameObject*>(object)); }

  void Destroy(Object* object);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject* object);
  // Destroys every object that is not kept across scene loads, with hooks, at once.
  void UnloadScene();

  // Frame stages (called by Engine::Step).
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunRoutines(long long frame);
  void RunLateUpdates();
  void RunDeferredDestroys();

  RoutineHandle StartRoutine(Behaviour* host, RoutinePtr routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutinesOf(Behaviour* host);

  // The exception boundary around one entry into game code: logs the exception's text at error level.
  static void Guarded(const std::function<void()>& call);

 private:
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;

  void OnComponentAttached(Component* component);
  void ActivateTree(GameObject* object);
  void DeactivateTree(GameObject* object);
  void AwakeAndEnable(Component* component);
  void DisableComponent(Component* component);
  void EnableBehaviour(Behaviour* behaviour);
  void QueueStart(Component* component);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void CallDestroyHooks(GameObject* object);
  void ForgetTree(GameObject* object);
  void StepRoutine(RoutineState& state, long long frame);
  void CompactDispatchList();
  void RunHook(void (Component::*hook)());
  void AddRoot(Transform* root, int index = -1);
  void RemoveRoot(Transform* root);

  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> dispatch_;  // creation order; null where a component was destroyed
  std::unordered_map<const Component*, std::size_t> dispatchIndex_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> destroyQueue_;
  struct RunningRoutine {
    Ref<Behaviour> host;
    std::shared_ptr<RoutineState> state;
  };
  std::vector<RunningRoutine> routines_;
};

}  // namespace eng
