/*
 * Converts persistent calls between JSON and memory and rewrites the references they hold. Reading
 * goes from the array to one entry, then to its argument, then to a reader for the value's type;
 * the entry index travels along so that a failure can name the entry. Writing takes the same path
 * backwards and uses the same kind names, so its output matches the keys the reader expects.
 * References cross the border only through functions the caller supplies, and no state is kept
 * between calls.
 */
#include "engine/core/persistent_call.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;
using Kind = FixedArgument::Kind;

// ReadArgument searches this table, so a kind missing here cannot be read. None is absent, which
// makes {"none": 0} fail as an unknown kind; having no argument is expressed by null or by leaving
// "arg" out.
constexpr Kind kArgumentKinds[] = {Kind::Int,  Kind::Float,   Kind::Bool,  Kind::String,
                                   Kind::Enum, Kind::Vector2, Kind::Object};

// Must never return: ReadArgument's None case has no break after calling it and would run on into
// the Int case.
[[noreturn]] void Fail(std::size_t index, const std::string& problem) {
  throw std::runtime_error(fmt::format("persistent call [{}]: {}", index, problem));
}

// Whole numbers written as floats, such as 3.0, are refused, because the JSON library keeps them
// as floating point.
int ReadInt(const json& value, std::size_t index, const char* key) {
  if (!value.is_number_integer()) Fail(index, fmt::format("'{}' needs an integer, got {}", key, value.dump()));
  // Checked as the widest types so that neither large unsigned nor large negative values wrap on the way.
  if (value.is_number_unsigned()) {
    // Without this check 4294967295 would narrow to -1 in the final get<int>().
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      Fail(index, fmt::format("'{}' value {} is out of the int range", key, value.dump()));
    }
  } else {
    const std::int64_t n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      Fail(index, fmt::format("'{}' value {} is out of the int range", key, value.dump()));
    }
  }
  return value.get<int>();
}

// Integers are accepted too, so {"float": 2} gives 2.0f. Unlike ReadInt's key, `what` arrives
// already quoted, which lets it name one part of a vector.
float ReadFloat(const json& value, std::size_t index, const char* what) {
  if (!value.is_number()) Fail(index, fmt::format("{} needs a number, got {}", what, value.dump()));
  const double d = value.get<double>();
  // Narrowing a double outside the float range is undefined, so it is refused here.
  if (d > std::numeric_limits<float>::max() || d < std::numeric_limits<float>::lowest()) {
    Fail(index, fmt::format("{} value {} is out of the float range", what, value.dump()));
  }
  return static_cast<float>(d);
}

// Null gives an empty Ref without asking the resolver; the text itself is not checked here but
// handed to the resolver as it stands.
Ref<Object> ReadRef(const json& value, const RefResolver& resolve, std::size_t index, const char* key) {
  if (value.is_null()) return {};
  if (!value.is_string()) Fail(index, fmt::format("'{}' needs a reference text or null, got {}", key, value.dump()));
  return resolve(value.get<std::string>());
}

// The single key picks the kind and so the field to fill: {"enum": 2} gives kind Enum with
// intValue 2, while the other fields keep their defaults.
FixedArgument ReadArgument(const json& arg, const RefResolver& resolve, std::size_t index) {
  FixedArgument argument;
  if (arg.is_null()) return argument;
  if (!arg.is_object() || arg.size() != 1) {
    Fail(index, fmt::format("'arg' must be null or an object with exactly one key, got {}", arg.dump()));
  }
  // The size check above guarantees that there is a first element to refer to.
  const std::string& key = arg.begin().key();
  const json& value = arg.begin().value();
  Kind kind = Kind::None;
  for (Kind candidate : kArgumentKinds) {
    if (key == FixedArgumentKindName(candidate)) kind = candidate;
  }
  argument.kind = kind;
  switch (kind) {
    case Kind::None:
      Fail(index, fmt::format("unknown argument kind '{}'", key));
    case Kind::Int:
    case Kind::Enum:
      argument.intValue = ReadInt(value, index, key.c_str());
      break;
    case Kind::Float:
      argument.floatValue = ReadFloat(value, index, "'float'");
      break;
    case Kind::Bool:
      if (!value.is_boolean()) Fail(index, fmt::format("'bool' needs true or false, got {}", value.dump()));
      argument.boolValue = value.get<bool>();
      break;
    case Kind::String:
      if (!value.is_string()) Fail(index, fmt::format("'string' needs a string, got {}", value.dump()));
      argument.stringValue = value.get<std::string>();
      break;
    case Kind::Vector2:
      if (!value.is_array() || value.size() != 2) {
        Fail(index, fmt::format("'vector2' needs an array [x, y], got {}", value.dump()));
      }
      argument.vectorValue.x = ReadFloat(value[0], index, "'vector2' x");
      argument.vectorValue.y = ReadFloat(value[1], index, "'vector2' y");
      break;
    case Kind::Object:
      argument.objectValue = ReadRef(value, resolve, index, "object");
      break;
  }
  return argument;
}

// Unknown keys are refused before anything is read, so a misspelt optional key such as "targt" is
// an error rather than a call left silently without a target. An empty method string is accepted;
// only a missing one fails.
PersistentCall ReadCall(const json& entry, const RefResolver& resolve, std::size_t index) {
  if (!entry.is_object()) Fail(index, fmt::format("expected an object, got {}", entry.type_name()));
  for (const auto& [key, value] : entry.items()) {
    if (key != "target" && key != "method" && key != "arg") Fail(index, fmt::format("unknown key '{}'", key));
  }
  PersistentCall call;
  const auto method = entry.find("method");
  if (method == entry.end()) Fail(index, "'method' is missing");
  if (!method->is_string()) Fail(index, fmt::format("'method' needs a string, got {}", method->dump()));
  call.method = method->get<std::string>();
  if (const auto target = entry.find("target"); target != entry.end()) {
    call.target = ReadRef(*target, resolve, index, "target");
  }
  if (const auto arg = entry.find("arg"); arg != entry.end()) call.argument = ReadArgument(*arg, resolve, index);
  return call;
}

// An empty Ref and one whose object was destroyed both give null here, so the difference between
// them is lost in the JSON.
json RefToJson(const Ref<Object>& ref, const RefNamer& name) {
  const Object* object = ref.get();
  return object ? json(name(object)) : json(nullptr);
}

json ArgumentToJson(const FixedArgument& argument, const RefNamer& name) {
  const char* key = FixedArgumentKindName(argument.kind);
  switch (argument.kind) {
    case Kind::None:
      return nullptr;
    case Kind::Int:
    case Kind::Enum:
      return {{key, argument.intValue}};
    case Kind::Float:
      // Widened to double, which loses nothing: 0.1f is written as 0.10000000149011612 and narrows
      // back to the same float.
      return {{key, argument.floatValue}};
    case Kind::Bool:
      return {{key, argument.boolValue}};
    case Kind::String:
      return {{key, argument.stringValue}};
    case Kind::Vector2:
      return {{key, json::array({argument.vectorValue.x, argument.vectorValue.y})}};
    case Kind::Object:
      return {{key, RefToJson(argument.objectValue, name)}};
  }
  return nullptr;
}

}  // namespace

// These names are the JSON keys for both reading and writing, so renaming one makes existing data
// with the old key fail to load.
const char* FixedArgumentKindName(FixedArgument::Kind kind) {
  switch (kind) {
    case Kind::None: return "none";
    case Kind::Int: return "int";
    case Kind::Float: return "float";
    case Kind::Bool: return "bool";
    case Kind::String: return "string";
    case Kind::Enum: return "enum";
    case Kind::Vector2: return "vector2";
    case Kind::Object: return "object";
  }
  return "?";
}

// All or nothing: the first bad entry throws and no calls are returned. Indices count from 0, so a
// fault in the second entry is reported as "persistent call [1]".
std::vector<PersistentCall> PersistentCallsFromJson(const nlohmann::json& j, const RefResolver& resolve) {
  if (!j.is_array()) {
    throw std::runtime_error(fmt::format("persistent calls: expected an array, got {}", j.type_name()));
  }
  std::vector<PersistentCall> calls;
  calls.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) calls.push_back(ReadCall(j[i], resolve, i));
  return calls;
}

nlohmann::json PersistentCallsToJson(const std::vector<PersistentCall>& calls, const RefNamer& name) {
  json out = json::array();
  for (const PersistentCall& call : calls) {
    json entry = {{"target", RefToJson(call.target, name)}, {"method", call.method}};
    // Left out for None, which reads back the same way: an unset slot becomes {"target": null,
    // "method": ""}.
    if (call.argument.kind != Kind::None) entry["arg"] = ArgumentToJson(call.argument, name);
    out.push_back(std::move(entry));
  }
  return out;
}

// Works in place and also passes empty Refs to `remap`, which must accept them. If it throws,
// calls already visited stay changed.
void RemapReferences(std::vector<PersistentCall>& calls,
                     const std::function<Ref<Object>(const Ref<Object>&)>& remap) {
  for (PersistentCall& call : calls) {
    call.target = remap(call.target);
    if (call.argument.kind == Kind::Object) call.argument.objectValue = remap(call.argument.objectValue);
  }
}

}  // namespace eng
