#pragma once
// A table of named objects on a UI asset (components or scene objects set in the asset), read by position or by
// name and type, so a widget's code finds its parts without a field for each.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "ui/widget/ui_mono.h"

namespace GameLib::UI {

class SerializedData : public ::UI::UIMono {
 public:
  template <class V>
  void Visit(V& v) {
    v("objects", objects);
  }

  std::vector<eng::Ref<eng::Object>> objects;

  // The object at `index` as a T; null when there is none there or it is not a T.
  template <class T>
  T* Get(int index) const {
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < objects.size();
    return inside ? dynamic_cast<T*>(objects[static_cast<std::size_t>(index)].get()) : nullptr;
  }

  // The first object that is a T and carries exactly this name; null when none does. Names are read from the
  // objects on first use and kept.
  template <class T>
  T* Get(std::string_view name) const {
    if (!names) names.emplace(objects.size());
    for (std::size_t i = 0; i < names->size(); ++i) {
      T* typed = i < objects.size() ? dynamic_cast<T*>(objects[i].get()) : nullptr;
      if (!typed) continue;
      if (NameAt(i) == name) return typed;
    }
    return nullptr;
  }

 private:
  const std::string& NameAt(std::size_t index) const;

  // Made on the first lookup by name, with the object array's length then; an empty entry is filled on use.
  mutable std::optional<std::vector<std::string>> names;
};

}  // namespace GameLib::UI
