/*
 * Gives types readable short and full names, and maps enum values to names and back. Lookup fills
 * the type table on demand from the demangled symbol, and registration writes to the same entry,
 * so registered names win whichever happens first. The tables are function-local statics,
 * constructed on first use, so registration also works while other files' globals are being
 * initialised.
 */
#include "engine/core/type_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace eng {
namespace {

struct TypeNames {
  std::string shortName;
  std::string fullName;
};

// Node-based maps: references handed out survive later insertions.
std::unordered_map<std::type_index, TypeNames>& TypeTable() {
  static std::unordered_map<std::type_index, TypeNames> table;
  return table;
}

std::unordered_map<std::type_index, std::map<int64_t, std::string>>& EnumTable() {
  static std::unordered_map<std::type_index, std::map<int64_t, std::string>> table;
  return table;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, which has to be released with free. When it fails,
  // the mangled name is used as it is.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string ReplaceScopeSeparators(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    // At the last character compare sees one character only, so it cannot match or read past the
    // end. The extra ++i skips the second colon: "eng::Time" becomes "eng.Time".
    if (name.compare(i, 2, "::") == 0) {
      result += '.';
      ++i;
    } else {
      result += name[i];
    }
  }
  return result;
}

// Drops everything inside template brackets, then keeps what follows the last "::".
std::string LastSegmentWithoutTemplateArguments(std::string_view name) {
  std::string outer;
  int depth = 0;
  for (char c : name) {
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0) outer += c;
  }
  // For "eng::Box<eng::Item>" outer is "eng::Box" and the result "Box"; with the brackets kept,
  // the last "::" would be the one inside the argument.
  const size_t separator = outer.rfind("::");
  return separator == std::string::npos ? outer : outer.substr(separator + 2);
}

const TypeNames& Lookup(std::type_index type) {
  auto& table = TypeTable();
  auto it = table.find(type);
  if (it == table.end()) {
    const std::string demangled = Demangle(type.name());
    it = table.emplace(type, TypeNames{LastSegmentWithoutTemplateArguments(demangled),
                                       ReplaceScopeSeparators(demangled)})
             .first;
  }
  return it->second;
}

}  // namespace

namespace type_names_detail {

void RegisterTypeName(std::type_index type, std::string shortName, std::string fullName) {
  // Assign in place so references taken from the fallback now read the registered names.
  TypeNames& names = TypeTable()[type];
  names.shortName = std::move(shortName);
  names.fullName = std::move(fullName);
}

void RegisterEnumName(std::type_index type, int64_t value, const char* name) {
  // Checked before the conversion below, because building a std::string from a null pointer is
  // undefined.
  if (name == nullptr) {
    throw std::invalid_argument("RegisterEnumNames: null name for value " + std::to_string(value) + " of " +
                                Lookup(type).fullName);
  }
  // Registering a value again replaces its name.
  EnumTable()[type].insert_or_assign(value, std::string(name));
}

const std::string* FindEnumName(std::type_index type, int64_t value) {
  const auto& table = EnumTable();
  const auto members = table.find(type);
  if (members == table.end()) return nullptr;
  const auto member = members->second.find(value);
  // Points into the table, so the caller does not own the string; registering the same value again
  // changes what it reads.
  return member == members->second.end() ? nullptr : &member->second;
}

const int64_t* FindEnumValue(std::type_index type, std::string_view name) {
  const auto& table = EnumTable();
  const auto members = table.find(type);
  if (members == table.end()) return nullptr;
  // The map is ordered by value, so when several values share a name the smallest is found. The
  // returned pointer refers to the map's own key, not to a copy.
  for (const auto& [value, member] : members->second) {
    if (member == name) return &value;
  }
  return nullptr;
}

}  // namespace type_names_detail

const std::string& ShortTypeName(const std::type_info& type) { return Lookup(type).shortName; }
const std::string& FullTypeName(const std::type_info& type) { return Lookup(type).fullName; }

}  // namespace eng
