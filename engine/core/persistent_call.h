#pragma once
// A call stored in scene data: target object, method name and an optional fixed argument. Callback lists hold
// these ahead of their runtime listeners; this header also gives their JSON form and reference remapping.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math/vector2.h"
#include "engine/core/object.h"

namespace eng {

// The argument set in data for one persistent call. Only the field of `kind` is meaningful.
struct FixedArgument {
  enum class Kind { None, Int, Float, Bool, String, Enum, Vector2, Object };
  Kind kind = Kind::None;
  int intValue = 0;  // Int and Enum (the enum's underlying value)
  float floatValue = 0;
  bool boolValue = false;
  std::string stringValue;
  Vector2 vectorValue;
  Ref<Object> objectValue;
};

// "none", "int", "float", ... as written in JSON.
const char* FixedArgumentKindName(FixedArgument::Kind kind);

struct PersistentCall {
  Ref<Object> target;  // empty when the scene leaves it unset; such a call is skipped
  std::string method;  // empty for a slot with no method chosen; skipped as well
  FixedArgument argument;
};

using RefResolver = std::function<Ref<Object>(const std::string& refText)>;  // "#id" or "#id:Type" -> object
using RefNamer = std::function<std::string(const Object*)>;                  // object -> ref text

// [{"target": "#12:PlayerController", "method": "RequestJump"},
//  {"target": "#3", "method": "SetActive", "arg": {"bool": false}}, ...]
// "target" may be absent or null (unset). "arg" is absent or null (no fixed argument) or exactly one of
// {"int": n} {"float": x} {"bool": b} {"string": s} {"enum": n} {"vector2": [x, y]} {"object": "<ref>" or null}.
// Throws std::runtime_error naming the entry and the problem. A target or object the resolver cannot find is kept
// as an empty Ref.
std::vector<PersistentCall> PersistentCallsFromJson(const nlohmann::json& j, const RefResolver& resolve);
// Empty or destroyed references are written as null; the namer only sees live objects.
nlohmann::json PersistentCallsToJson(const std::vector<PersistentCall>& calls, const RefNamer& name);

// For cloning: maps every target and every object argument through `remap`.
void RemapReferences(std::vector<PersistentCall>& calls, const std::function<Ref<Object>(const Ref<Object>&)>& remap);

}  // namespace eng
