#pragma once
// Name <-> type bookkeeping shared by the registries of scene data (components, configuration objects): each
// entry has `name` and `type`; registering the same pair again does nothing, clashes throw std::logic_error.
// Registrations are program configuration made once at startup, so they are kept across test resets.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace eng {

template <class Entry>
class TypeRegistry {
 public:
  explicit TypeRegistry(std::string_view kind) : kind_(kind) {}

  void Add(Entry entry) {
    const auto named = byName_.find(entry.name);
    if (named != byName_.end() && named->second.type == entry.type) return;
    if (named != byName_.end()) {
      throw std::logic_error(fmt::format("{} name '{}' is already registered for another type", kind_, entry.name));
    }
    if (const auto typed = nameOfType_.find(entry.type); typed != nameOfType_.end()) {
      throw std::logic_error(fmt::format("{} '{}' is already registered as '{}'", kind_, entry.name, typed->second));
    }
    nameOfType_.emplace(entry.type, entry.name);
    std::string key = entry.name;
    byName_.emplace(std::move(key), std::move(entry));
  }

  const Entry* Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
  }

  const Entry* Find(std::type_index type) const {
    const auto it = nameOfType_.find(type);
    return it == nameOfType_.end() ? nullptr : Find(it->second);
  }

 private:
  std::string kind_;
  std::map<std::string, Entry, std::less<>> byName_;
  std::unordered_map<std::type_index, std::string> nameOfType_;
};

}  // namespace eng
