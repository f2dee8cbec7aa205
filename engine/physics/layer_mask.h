#pragma once
// Layer names and bit masks. Built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// the game names the others, for the current engine.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int value) : value(value) {}
  constexpr operator int() const { return value; }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names (or, with an empty name, unnames) a layer; the built-in names cannot be changed.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace eng
