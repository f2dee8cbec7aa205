#pragma once
// Types the scene-data fuzz targets register, so parsed files reach the field loaders of every kind.
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math/color.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/config_object.h"

namespace fuzztypes {

struct Wave {
  int count = 0;
  std::vector<float> delays;
  template <class V>
  void Visit(V& v) {
    v("count", count);
    v("delays", delays);
  }
};

class Gadget : public eng::Behaviour {
 public:
  bool flag = false;
  int number = 0;
  float speed = 0;
  std::string label;
  eng::Vector3 offset;
  eng::Color tint;
  eng::Ref<eng::GameObject> target;
  eng::Ref<Gadget> peer;
  std::vector<Wave> waves;
  eng::CallbackList<> onUse;
  template <class V>
  void Visit(V& v) {
    v("flag", flag);
    v("number", number);
    v("speed", speed);
    v("label", label);
    v("offset", offset);
    v("tint", tint);
    v("target", target);
    v("peer", peer);
    v("waves", waves);
    v("onUse", onUse);
  }
};

class Settings : public eng::ConfigObject {
 public:
  std::string title;
  int level = 0;
  std::vector<Wave> waves;
  template <class V>
  void Visit(V& v) {
    v("title", title);
    v("level", level);
    v("waves", waves);
  }
};

// Once per process: silences the log (targets feed it garbage on purpose) and registers the types above.
inline void Prepare() {
  static const bool ready = [] {
    eng::Log::SetEcho(false);
    eng::Log::SetSink([](const eng::LogRecord&) {});
    eng::ComponentRegistry::Register<Gadget>("Gadget");
    eng::ConfigObjectRegistry::Register<Settings>("Settings");
    return true;
  }();
  (void)ready;
}

}  // namespace fuzztypes
