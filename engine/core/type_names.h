#pragma once
// Program-wide names for game types and enum members. C++ has no reflection, so messages and dumps
// read names from here: registered names first, otherwise the demangled C++ name.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace eng {

namespace type_names_detail {
void RegisterTypeName(std::type_index type, std::string shortName, std::string fullName);
// Enum values are keyed by their underlying value widened to 64 bits (unsigned values wrap, which
// keeps them distinct).
void RegisterEnumName(std::type_index type, int64_t value, const char* name);
const std::string* FindEnumName(std::type_index type, int64_t value);
// The first registered value with this member name, if any (data files name enum members).
const int64_t* FindEnumValue(std::type_index type, std::string_view name);

template <class E>
int64_t EnumKey(E value) {
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>) return static_cast<int64_t>(static_cast<U>(value));
  else return static_cast<int64_t>(static_cast<uint64_t>(static_cast<U>(value)));
}
}  // namespace type_names_detail

// Registering again replaces the earlier names.
template <class T>
void RegisterTypeName(std::string shortName, std::string fullName) {
  type_names_detail::RegisterTypeName(typeid(T), std::move(shortName), std::move(fullName));
}

// Unregistered types fall back to the demangled name: full has "::" turned into ".", short is its
// last segment without template arguments ("eng::Box<int>" -> "eng.Box<int>" and "Box").
// The references stay valid for the life of the program.
const std::string& ShortTypeName(const std::type_info& type);
const std::string& FullTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeName() {
  return ShortTypeName(typeid(T));
}
template <class T>
const std::string& FullTypeName() {
  return FullTypeName(typeid(T));
}

template <class E>
void RegisterEnumNames(std::initializer_list<std::pair<E, const char*>> names) {
  static_assert(std::is_enum_v<E>);
  for (const auto& [value, name] : names) {
    type_names_detail::RegisterEnumName(typeid(E), type_names_detail::EnumKey(value), name);
  }
}

// The registered member name, else the underlying value in decimal.
template <class E>
std::string EnumName(E value) {
  static_assert(std::is_enum_v<E>);
  if (const std::string* name = type_names_detail::FindEnumName(typeid(E), type_names_detail::EnumKey(value))) {
    return *name;
  }
  // Unary + promotes character-sized underlying types so they print as numbers.
  return std::to_string(+static_cast<std::underlying_type_t<E>>(value));
}

// The member registered under this name; nullopt when no member of E has it.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  static_assert(std::is_enum_v<E>);
  const int64_t* key = type_names_detail::FindEnumValue(typeid(E), name);
  if (key == nullptr) return std::nullopt;
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(*key));
}

}  // namespace eng
