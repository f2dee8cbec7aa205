#pragma once
// The project's sorting layers, back to front, kept by the current engine. Renderers name their layer; a renderer in a later layer draws over
// one in an earlier layer whatever their orders in layer.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
 public:
  // Replaces the list. "Default" is added at the front when the list lacks it, so every renderer has a place.
  static void SetOrder(std::vector<std::string> namesBackToFront);
  static const std::vector<std::string>& names();
  // Position in the list; a name that is not listed logs one error (per name) and sorts as "Default".
  static int ValueOf(std::string_view name);
};

}  // namespace eng
