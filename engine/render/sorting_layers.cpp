/*
 * Turns layer names into positions in a list held per engine; renderers put that position first in
 * their sort key. SetOrder and the initial list both guarantee a "Default" entry, which ValueOf
 * relies on for unknown names.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/engine.h"

namespace eng {
namespace {

constexpr std::string_view kDefault = "Default";

// The current engine's sorting layers: a service.
struct LayerTable {
  std::vector<std::string> names{std::string(kDefault)};
  std::set<std::string, std::less<>> reportedUnknown;
};

LayerTable& Table() { return Engine::Current().Service<LayerTable>(); }

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

void SortingLayers::SetOrder(std::vector<std::string> namesBackToFront) {
  // {"Back", "Front"} becomes Default 0, Back 1, Front 2. A list that already has "Default" keeps
  // it where it stands.
  if (IndexOf(namesBackToFront, kDefault) < 0) namesBackToFront.insert(namesBackToFront.begin(), std::string(kDefault));
  LayerTable& table = Table();
  table.names = std::move(namesBackToFront);
  // Names still missing from the new list are reported again.
  table.reportedUnknown.clear();
}

const std::vector<std::string>& SortingLayers::names() { return Table().names; }

int SortingLayers::ValueOf(std::string_view name) {
  LayerTable& table = Table();
  const int index = IndexOf(table.names, name);
  if (index >= 0) return index;
  // The insertion succeeds only the first time, which keeps a renderer drawn every frame from
  // repeating the error.
  if (table.reportedUnknown.insert(std::string(name)).second) {
    Log::ErrorF("Sorting layer '{}' is not defined; it draws as \"Default\"", name);
  }
  return IndexOf(table.names, kDefault);
}

}  // namespace eng
