/*
 * Provides components whose Visit methods hand each listed field to a visitor under a name, so
 * loading, cloning and dumping can share one field list. Probe also records which hooks ran and in
 * what order, in a vector shared with the tests. Call RegisterSceneTestTypes before using the type
 * names in an asset.
 */
#pragma once
// Component and record types shared by the scene tests, with one field of every supported kind.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector4.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"

namespace scenetest {

// Being inline, this is one vector for all the source files that include the header. Nothing here
// empties it, so a test that compares it whole must clear it first.
inline std::vector<std::string> trace;

// The value 5 differs from Angry's position in the list, so mixing up a value with an index shows.
enum class Mood : std::int8_t { Calm = 0, Angry = 5 };

struct Stats {
  int hp = 10;
  float armor = 0;
  std::vector<std::string> tags;
  // The visitor gets a reference to the field, so the same method serves both reading and writing.
  // A field left out here is invisible to visitors.
  template <class V>
  void Visit(V& v) {
    v("hp", hp);
    v("armor", armor);
    v("tags", tags);
  }
};

class Everything : public eng::Behaviour {
 public:
  bool flag = false;
  std::int8_t small = 0;
  std::uint16_t ushort = 0;
  std::int64_t big = 0;
  std::uint64_t ubig = 0;
  // This default is not zero, so a field that an asset leaves out can be told from one set to 0.
  float speed = 1.5f;
  double precise = 0;
  std::string label = "default";
  Mood mood = Mood::Calm;
  eng::Vector2 v2;
  eng::Vector3 v3;
  eng::Vector4 v4;
  eng::Color color;
  eng::Rect rect;
  eng::Quaternion rotation = eng::Quaternion::identity();
  eng::Ref<eng::GameObject> target;
  eng::Ref<Everything> peer;
  eng::Ref<eng::Transform> anchor;
  std::vector<int> numbers;
  std::vector<eng::Ref<eng::GameObject>> targets;
  Stats stats;
  std::vector<Stats> waves;

  template <class V>
  void Visit(V& v) {
    v("flag", flag);
    v("small", small);
    v("ushort", ushort);
    v("big", big);
    v("ubig", ubig);
    v("speed", speed);
    v("precise", precise);
    v("label", label);
    v("mood", mood);
    v("v2", v2);
    v("v3", v3);
    v("v4", v4);
    v("color", color);
    v("rect", rect);
    v("rotation", rotation);
    v("target", target);
    v("peer", peer);
    v("anchor", anchor);
    v("numbers", numbers);
    v("targets", targets);
    v("stats", stats);
    v("waves", waves);
  }
};

// Notes its hooks in `trace` as "<object>.<Hook>", and what it saw of its reference at Awake.
class Probe : public eng::Behaviour {
 public:
  eng::Ref<Everything> watched;
  int value = 0;
  // Left out of Visit, so a visitor neither fills nor reports it; it stays empty until Awake.
  std::string seenAtAwake;

  template <class V>
  void Visit(V& v) {
    v("watched", watched);
    v("value", value);
  }

 protected:
  void Awake() override {
    trace.push_back(name() + ".Awake");
    seenAtAwake = watched ? watched->label : "<none>";
  }
  void OnEnable() override { trace.push_back(name() + ".OnEnable"); }
  void OnDestroy() override { trace.push_back(name() + ".OnDestroy"); }
};

// Never registered: cloning and dumping skip it.
class Unregistered : public eng::Behaviour {};

inline void RegisterSceneTestTypes() {
  eng::RegisterEnumNames<Mood>({{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});
  eng::ComponentRegistry::Register<Everything>("Everything");
  eng::ComponentRegistry::Register<Probe>("Probe");
}

}  // namespace scenetest
