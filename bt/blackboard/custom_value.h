#pragma once
// Tagged values kept in blackboards. Every slot is stored whatever the tag; the tag tells which one is meant.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/scene/config_object.h"

namespace Quorven::BT::Blackboard {

enum class CustomValueType : int { Int = 0, Float = 1, String = 2, SceneEntity = 3, AssetEntity = 4, Bool = 5 };

struct CustomValue {
  CustomValueType valueType = CustomValueType::Int;
  std::int32_t valueInt = 0;
  float valueFloat = 0;
  std::string valueString;
  eng::Ref<eng::GameObject> valueSceneEntity;
  eng::Ref<eng::ConfigObject> valueAssetEntity;
  bool valueBool = false;

  template <class V>
  void Visit(V& v) {
    v("valueType", valueType);
    v("valueInt", valueInt);
    v("valueFloat", valueFloat);
    v("valueString", valueString);
    v("valueSceneEntity", valueSceneEntity);
    v("valueAssetEntity", valueAssetEntity);
    v("valueBool", valueBool);
  }
};

// A named initial value.
struct CustomValueGraphInfo {
  std::string valueName;
  CustomValue value;

  template <class V>
  void Visit(V& v) {
    v("valueName", valueName);
    v("value", value);
  }
};

// A named entry in the locals or the globals. Two kinds share the shape: BlackBoardValue names an entry a node
// reads (its customValue may carry a constant, such as the expected flag of a condition), BlackBoardSetValue an
// entry and the value a node writes.
template <class Use>
struct BlackBoardEntry {
  std::string valueName;
  CustomValue customValue;
  bool isGlobalVariable = false;

  template <class V>
  void Visit(V& v) {
    v("valueName", valueName);
    v("customValue", customValue);
    v("isGlobalVariable", isGlobalVariable);
  }
};

using BlackBoardValue = BlackBoardEntry<struct ReadEntry>;
using BlackBoardSetValue = BlackBoardEntry<struct WriteEntry>;

}  // namespace Quorven::BT::Blackboard
