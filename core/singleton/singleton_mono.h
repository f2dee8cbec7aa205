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
      auto* object = eng::GameObject::Create("SingletonMono." + eng::ShortTypeName<T>());
      instance_ = object->template AddComponent<T>();
      eng::DontDestroyOnLoad(object);
    }
    return instance_.get();
  }

  virtual void Init() {}

 protected:
  // A duplicate destroys its own object; the first becomes the instance.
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

// Component base with a public current instance; a later duplicate is neither destroyed nor made the instance.
template <class T>
class SingletonMonoLifeTime : public eng::Behaviour {
 public:
  inline static eng::Ref<T> Instance;

 protected:
  void Awake() override {
    if (!Instance) Instance = dynamic_cast<T*>(this);
    OnCreate();
  }
  void OnDestroy() override {
    if (Instance.get() == dynamic_cast<T*>(this)) Instance.reset();
    OnRemove();
  }
  virtual void OnCreate() {}
  virtual void OnRemove() {}
};

// The persistent host of long-running engine routines.
class GameToolManager : public SingletonMono<GameToolManager> {};
