/*
 * Resolves layer names to indices and bit masks through one 32-entry table that belongs to the
 * current engine. The table starts from the built-in names, and a rename is written into it, so
 * the next lookup sees the change.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/engine.h"

namespace eng {
namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable DefaultNames() {
  NameTable names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

// Looks in a fresh default table, not the live one, so a name given by the game does not lock its
// layer. The index must already be in range.
bool IsBuiltIn(int layer) { return !DefaultNames()[static_cast<std::size_t>(layer)].empty(); }

// The current engine's layer names: a service.
struct LayerNames {
  NameTable names = DefaultNames();
};

NameTable& Names() { return Engine::Current().Service<LayerNames>().names; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const NameTable& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    // With a name shared by two layers, the lower index wins.
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // "Water" and "UI" give 1<<4 | 1<<5 = 48. The check keeps -1 out of the shift, which would be
    // undefined.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::ErrorF("Layer index {} is out of range 0..{}", layer, kLayerCount - 1);
    return;
  }
  if (IsBuiltIn(layer)) {
    Log::ErrorF("Layer {} is built in as '{}' and cannot be renamed", layer, LayerToName(layer));
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace eng
