#pragma once
// Component singletons: one live component of T; Instance creates a persistent object on first use.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_names.h"

template <class T>
class SingletonMono : public eng::Behaviour {
 public:
  // The live instance, created on first use as "SingletonMono." + the short name of T, kept across scene loads.
  static T* Instance() {
    if (!eng::Application::isPlaying()) {
      eng::Log::Error("无法在编辑器模式下使用SingletonMono:" + eng::FullTypeName<T>());
      return nullptr;
    }
    if (!instance_) {
      eng::GameObject* object = eng::GameObject::Create("SingletonMono." + eng::ShortTypeName<T>());
      instance_ = object->AddComponent<T>();
      eng::DontDestroyOnLoad(object);
    }
    return instance_.get();
  }

  // The live instance or null; never creates one (for teardown paths that must not bring a singleton back).
  static T* Existing() { return instance_.get(); }

  virtual void Init() {}

 protected:
  // A duplicate destroys its own object; the first becomes the instance. Subclasses overriding Awake or OnDestroy
  // call these; Init is the hook meant for them.
  void Awake() override {
    if (instance_ && instance_->gameObject() != gameObject()) {
      eng::Destroy(gameObject());
      return;
    }
    instance_ = gameObject()->template GetComponent<T>();
    if (!transform()->parent()) eng::DontDestroyOnLoad(gameObject());
    Init();
  }

  void OnDestroy() override {
    if (instance_ && instance_->gameObject() == gameObject()) instance_.reset();
  }

 private:
  inline static eng::Ref<T> instance_;
};

// Component base with a public current instance: the first live component. A later duplicate is neither destroyed
// nor made the instance, and nothing is kept across scene loads. Subclasses overriding Awake or OnDestroy call these.
template <class T>
class SingletonMonoLifeTime : public eng::Behaviour {
 public:
  inline static eng::Ref<T> Instance;

 protected:
  void Awake() override {
    if (!Instance) Instance = dynamic_cast<T*>(this);
  }
  void OnDestroy() override {
    if (Instance && Instance.get() == dynamic_cast<T*>(this)) Instance.reset();
  }
};

// The persistent host of long-running engine routines.
class GameToolManager : public SingletonMono<GameToolManager> {};
