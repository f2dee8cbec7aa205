/*
 * Turns asset text into InputActionAssetData from the outside in: ParseInputActionAsset checks the
 * nesting, lets the JSON library build a tree, and ReadAsset walks it through ReadMap and
 * ReadScheme. Each reader is given its position as text, such as maps[0].actions[2], and reports a
 * defect by throwing ParseError through Fail. The first defect ends the read and becomes the
 * result's error, so no partly read asset is returned. Checks that compare entries run once the
 * entries they need have been read.
 */
#include "engine/input/input_action_asset_parse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/input/control_path.h"
#include "engine/input/text_match.h"

namespace eng {
namespace {

using nlohmann::json;

// The asset is five levels deep; anything far deeper is not an asset, and refusing it early keeps a hostile text
// from exhausting the stack inside the JSON library.
constexpr int kMaxDepth = 64;

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An empty position leaves out the prefix, for defects that concern the text as a whole. Because
// this never returns, functions such as ActionKind can end with a call to it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ParseError(where.empty() ? what : where + ": " + what);
}

// Counts open brackets without validating them; mismatched ones are left for the JSON library to
// report. Brackets inside strings do not count, so the value "[[[" adds no depth. Depth 64 passes,
// and the bracket that opens level 65 returns true.
bool TooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

const char* TypeName(const json& value) { return value.type_name(); }

// The pointer refers into the parsed tree and is valid only as long as that tree. Null means the
// key is absent; a key holding JSON null gives a real pointer and then fails the caller's type
// check.
const json* Member(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// An absent optional key and an empty string give the same result. With "id": 5 in maps[0] the
// error reads maps[0].id: expected a string, found number.
std::string Text(const json& object, const char* key, const std::string& where, bool required) {
  const json* value = Member(object, key);
  if (!value) {
    if (required) Fail(where, fmt::format("missing \"{}\"", key));
    return {};
  }
  if (!value->is_string()) Fail(where + "." + key, fmt::format("expected a string, found {}", TypeName(*value)));
  return value->get<std::string>();
}

bool Flag(const json& object, const char* key, const std::string& where) {
  const json* value = Member(object, key);
  if (!value) return false;
  if (!value->is_boolean()) Fail(where + "." + key, fmt::format("expected true or false, found {}", TypeName(*value)));
  return value->get<bool>();
}

const json& List(const json& object, const char* key, const std::string& where, bool required) {
  // Static because the function returns a reference: the empty list given for an absent key must
  // outlive the call.
  static const json empty = json::array();
  const json* value = Member(object, key);
  if (!value) {
    if (required) Fail(where, fmt::format("missing \"{}\"", key));
    return empty;
  }
  if (!value->is_array()) Fail(where + "." + key, fmt::format("expected an array, found {}", TypeName(*value)));
  return *value;
}

void RequireObject(const json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, fmt::format("expected an object, found {}", TypeName(value)));
}

std::string RequireName(const json& object, const std::string& where) {
  std::string name = Text(object, "name", where, true);
  if (name.empty()) Fail(where + ".name", "must not be empty");
  // InputActionAsset::FindAction splits "Map/Action" at a slash, so a slash inside a name would
  // make that form ambiguous.
  if (name.find('/') != std::string::npos) Fail(where + ".name", "\"" + name + "\" must not contain '/'");
  return name;
}

void RequireUnsupportedEmpty(const std::string& value, const std::string& where, const char* key) {
  if (!value.empty()) Fail(where + "." + key, fmt::format("\"{}\" given, but no {} are supported", value, key));
}

// Exact spelling is required here, unlike composite kinds and parts, which ignore case: "button"
// is refused.
InputActionKind ActionKind(const std::string& type, const std::string& where) {
  if (type == "Value") return InputActionKind::Value;
  if (type == "Button") return InputActionKind::Button;
  if (type == "PassThrough") return InputActionKind::PassThrough;
  Fail(where + ".type", "unknown action type \"" + type + "\" (expected Value, Button or PassThrough)");
}

bool IsCompositeKind(std::string_view path) {
  return EqualsIgnoreCase(path, "Dpad") || EqualsIgnoreCase(path, "2DVector");
}

bool IsCompositePart(std::string_view name) {
  static constexpr std::array<std::string_view, 4> parts = {"up", "down", "left", "right"};
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return EqualsIgnoreCase(p, name); });
}

InputActionData ReadAction(const json& value, const std::string& where) {
  RequireObject(value, where);
  InputActionData action;
  action.name = RequireName(value, where);
  action.type = ActionKind(Text(value, "type", where, true), where);
  action.id = Text(value, "id", where, false);
  action.expectedControlType = Text(value, "expectedControlType", where, false);
  if (!IsKnownExpectedControlType(action.expectedControlType)) {
    Fail(where + ".expectedControlType", "unknown control type \"" + action.expectedControlType + "\"");
  }
  action.processors = Text(value, "processors", where, false);
  action.interactions = Text(value, "interactions", where, false);
  RequireUnsupportedEmpty(action.processors, where, "processors");
  RequireUnsupportedEmpty(action.interactions, where, "interactions");
  action.initialStateCheck = Flag(value, "initialStateCheck", where);
  return action;
}

InputBinding ReadBinding(const json& value, const std::string& where) {
  RequireObject(value, where);
  InputBinding binding;
  binding.name = Text(value, "name", where, false);
  binding.id = Text(value, "id", where, false);
  // The key must be present but may hold empty text; CheckBindings then skips the path syntax
  // check.
  binding.path = Text(value, "path", where, true);
  binding.interactions = Text(value, "interactions", where, false);
  binding.processors = Text(value, "processors", where, false);
  binding.groups = Text(value, "groups", where, false);
  binding.action = Text(value, "action", where, true);
  binding.isComposite = Flag(value, "isComposite", where);
  binding.isPartOfComposite = Flag(value, "isPartOfComposite", where);
  RequireUnsupportedEmpty(binding.processors, where, "processors");
  RequireUnsupportedEmpty(binding.interactions, where, "interactions");
  return binding;
}

// Walks the bindings in order with at most one composite open. Parts count towards the open
// composite, and any other binding or the end of the list closes it. For Dpad, up, down and then a
// plain binding, the count reaches 2 and the close succeeds; for Dpad followed directly by a plain
// binding, the error is reported at the plain binding's index. One part is enough.
void CheckBindings(const InputActionMapData& map, const std::string& where) {
  const InputBinding* composite = nullptr;
  std::size_t parts = 0;
  auto closeComposite = [&](const std::string& at) {
    if (composite && parts == 0) Fail(at, "composite \"" + composite->name + "\" has no parts");
    composite = nullptr;
    parts = 0;
  };
  for (std::size_t i = 0; i < map.bindings.size(); ++i) {
    const InputBinding& b = map.bindings[i];
    const std::string at = fmt::format("{}.bindings[{}]", where, i);
    // Bindings refer to actions by name, so the map's actions must have been read before this
    // runs.
    const bool knownAction = std::any_of(map.actions.begin(), map.actions.end(), [&](const InputActionData& a) {
      return EqualsIgnoreCase(a.name, b.action);
    });
    if (!knownAction) Fail(at + ".action", "\"" + b.action + "\" is no action of map \"" + map.name + "\"");
    if (b.isComposite && b.isPartOfComposite) Fail(at, "a binding cannot be a composite and a part at once");
    if (b.isPartOfComposite) {
      if (!composite) Fail(at, "part \"" + b.name + "\" follows no composite binding");
      if (!IsCompositePart(b.name)) {
        Fail(at + ".name", "unknown composite part \"" + b.name + "\" (expected up, down, left or right)");
      }
      if (!EqualsIgnoreCase(b.action, composite->action)) {
        Fail(at + ".action", "part names \"" + b.action + "\" but its composite names \"" + composite->action + "\"");
      }
      ++parts;
    } else {
      // Closing comes before opening, so when two composites stand in a row the first is checked
      // for parts before the second replaces it.
      closeComposite(at);
      if (b.isComposite) {
        if (!IsCompositeKind(b.path)) {
          Fail(at + ".path", "unknown composite \"" + b.path + "\" (expected Dpad or 2DVector)");
        }
        composite = &b;
      }
    }
    // A composite's path names its kind, such as Dpad, and not a control, so only other bindings
    // are parsed. The parsed path is discarded; the call serves as a syntax check.
    if (!b.isComposite && !b.path.empty()) {
      std::string error;
      if (!ControlPath::Parse(b.path, &error)) Fail(at + ".path", error);
    }
  }
  // Catches a composite at the end of the list, where no later binding would close it.
  closeComposite(fmt::format("{}.bindings", where));
}

InputActionMapData ReadMap(const json& value, const std::string& where) {
  RequireObject(value, where);
  InputActionMapData map;
  map.name = RequireName(value, where);
  map.id = Text(value, "id", where, false);
  const json& actions = List(value, "actions", where, false);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const std::string at = fmt::format("{}.actions[{}]", where, i);
    InputActionData action = ReadAction(actions[i], at);
    // Compared with the earlier actions only, so the error points at the later of the two.
    for (const InputActionData& other : map.actions) {
      if (EqualsIgnoreCase(other.name, action.name)) Fail(at + ".name", "duplicate action \"" + action.name + "\"");
    }
    map.actions.push_back(std::move(action));
  }
  const json& bindings = List(value, "bindings", where, false);
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    map.bindings.push_back(ReadBinding(bindings[i], fmt::format("{}.bindings[{}]", where, i)));
  }
  CheckBindings(map, where);
  return map;
}

InputControlScheme ReadScheme(const json& value, const std::string& where) {
  RequireObject(value, where);
  InputControlScheme scheme;
  scheme.name = Text(value, "name", where, true);
  if (scheme.name.empty()) Fail(where + ".name", "must not be empty");
  // The presence of the key decides, not its content: without it a scheme named Gamepad gets the
  // group Gamepad, while an explicit empty string stays empty.
  scheme.bindingGroup = Member(value, "bindingGroup") ? Text(value, "bindingGroup", where, false) : scheme.name;
  const json& devices = List(value, "devices", where, false);
  for (std::size_t i = 0; i < devices.size(); ++i) {
    const std::string at = fmt::format("{}.devices[{}]", where, i);
    RequireObject(devices[i], at);
    InputControlScheme::DeviceRequirement requirement;
    requirement.devicePath = Text(devices[i], "devicePath", at, true);
    std::string error;
    const std::optional<ControlPath> path = ControlPath::Parse(requirement.devicePath, &error);
    if (!path) Fail(at + ".devicePath", error);
    if (!path->controls.empty()) Fail(at + ".devicePath", "\"" + requirement.devicePath + "\" must name a device only");
    requirement.isOptional = Flag(devices[i], "isOptional", at);
    requirement.isOR = Flag(devices[i], "isOR", at);
    // isOR pairs a requirement with the one before it, and index 0 has none.
    if (requirement.isOR && i == 0) Fail(at + ".isOR", "the first device has no requirement to pair with");
    scheme.devices.push_back(std::move(requirement));
  }
  return scheme;
}

InputActionAssetData ReadAsset(const json& root) {
  RequireObject(root, "asset");
  InputActionAssetData asset;
  asset.name = Text(root, "name", "asset", false);
  // The key must be present, but an empty array passes and gives an asset without maps.
  const json& maps = List(root, "maps", "asset", true);
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const std::string at = fmt::format("maps[{}]", i);
    InputActionMapData map = ReadMap(maps[i], at);
    for (const InputActionMapData& other : asset.maps) {
      if (EqualsIgnoreCase(other.name, map.name)) Fail(at + ".name", "duplicate map \"" + map.name + "\"");
    }
    asset.maps.push_back(std::move(map));
  }
  const json& schemes = List(root, "controlSchemes", "asset", false);
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    const std::string at = fmt::format("controlSchemes[{}]", i);
    InputControlScheme scheme = ReadScheme(schemes[i], at);
    for (const InputControlScheme& other : asset.controlSchemes) {
      if (EqualsIgnoreCase(other.name, scheme.name)) Fail(at + ".name", "duplicate scheme \"" + scheme.name + "\"");
    }
    asset.controlSchemes.push_back(std::move(scheme));
  }
  return asset;
}

}  // namespace

// Compares exactly, including case. Empty text counts as known, which lets ReadAction accept an
// action that leaves the key out.
bool IsKnownExpectedControlType(std::string_view type) {
  static constexpr std::array<std::string_view, 8> known = {"",     "Button", "Axis",    "Vector2",
                                                            "Stick", "Dpad",  "Vector3", "Quaternion"};
  return std::find(known.begin(), known.end(), type) != known.end();
}

InputActionAssetParse ParseInputActionAsset(std::string_view text) {
  InputActionAssetParse result;
  try {
    if (TooDeep(text)) Fail("", fmt::format("nested deeper than {} levels", kMaxDepth));
    json root;
    try {
      root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
      // Thrown from inside the handler as a ParseError, so the outer catch formats library errors
      // like the parser's own.
      Fail("", std::string("malformed JSON: ") + e.what());
    }
    // Assigned only after ReadAsset returns, so a failure leaves asset empty and ok() false.
    result.asset = ReadAsset(root);
  } catch (const ParseError& e) {
    result.error = std::string("input action asset: ") + e.what();
  }
  return result;
}

}  // namespace eng
