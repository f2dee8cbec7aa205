#pragma once
// Built-in resources, loaded synchronously by name from <asset root>/Resources/ and cached per name by the current
// engine.
// "GameDatas/uiconfigs" is the first of GameDatas/uiconfigs.json, .txt, .xml. Any of them loads as a TextAsset;
// a JSON file with a "$type" tag also loads as that configuration type.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/config_object.h"
#include "engine/scene/text_asset.h"

namespace eng {

enum class ResourceStatus {
  Found,
  Missing,    // no file of that name
  WrongType,  // a file of that name holds something else (text rather than a configuration, or another type)
  Malformed,  // the file cannot be read or parsed
};

template <class T>
struct ResourceResult {
  T* value = nullptr;
  ResourceStatus status = ResourceStatus::Missing;
};

class Resources {
 public:
  // The resource, or null with the reason logged.
  template <class T>
  static T* Load(std::string_view name) {
    return Find<T>(name, true).value;
  }
  // Tells a missing resource from one of another type; only malformed files are logged.
  template <class T>
  static ResourceResult<T> TryLoad(std::string_view name) {
    return Find<T>(name, false);
  }

  // Forgets the current engine's loaded resources (a test that rewrites the files reads them again).
  static void ResetForTests();

 private:
  template <class T>
  static ResourceResult<T> Find(std::string_view name, bool logEveryFailure) {
    if constexpr (std::is_same_v<T, TextAsset>) {
      return FindText(name, logEveryFailure);
    } else {
      static_assert(std::is_base_of_v<ConfigObject, T>, "resources are TextAsset or configuration objects");
      const ResourceResult<ConfigObject> found = FindConfig(name, logEveryFailure);
      if (found.status != ResourceStatus::Found) return {nullptr, found.status};
      if (auto* typed = dynamic_cast<T*>(found.value)) return {typed, ResourceStatus::Found};
      ReportWrongType(name, *found.value, ShortTypeName<T>(), logEveryFailure);
      return {nullptr, ResourceStatus::WrongType};
    }
  }

  static ResourceResult<TextAsset> FindText(std::string_view name, bool logEveryFailure);
  static ResourceResult<ConfigObject> FindConfig(std::string_view name, bool logEveryFailure);
  static void ReportWrongType(std::string_view name, const Object& found, std::string_view wanted, bool log);
};

}  // namespace eng
