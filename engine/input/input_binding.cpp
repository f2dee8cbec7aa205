/*
 * Tests bindings against masks and splits the group text of both. In Matches, this object is the
 * mask, and its empty fields put no condition on the other binding. Interactions, processors and
 * the composite flags are not compared.
 */
#include "engine/input/input_binding.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/input/text_match.h"

namespace eng {
namespace {
std::vector<std::string> SplitGroups(std::string_view groups) {
  std::vector<std::string> out;
  while (true) {
    const std::size_t semicolon = groups.find(';');
    const std::string_view part = groups.substr(0, semicolon);
    // Empty entries are dropped, so "A;;B;" gives A and B. Spaces are kept as part of a name.
    if (!part.empty()) out.emplace_back(part);
    if (semicolon == std::string_view::npos) break;
    groups.remove_prefix(semicolon + 1);
  }
  return out;
}
}  // namespace

std::vector<std::string> InputBinding::groupList() const { return SplitGroups(groups); }

bool InputBinding::InGroup(std::string_view group) const {
  const std::vector<std::string> list = groupList();
  return std::find(list.begin(), list.end(), group) != list.end();
}

InputBinding InputBinding::MaskByGroup(std::string group) {
  InputBinding mask;
  mask.groups = std::move(group);
  return mask;
}

bool InputBinding::Matches(const InputBinding& binding) const {
  if (!path.empty() && !EqualsIgnoreCase(path, binding.path)) return false;
  if (!action.empty() && !EqualsIgnoreCase(action, binding.action)) return false;
  if (!name.empty() && !EqualsIgnoreCase(name, binding.name)) return false;
  if (!id.empty() && id != binding.id) return false;
  // One shared group is enough: a mask of "Gamepad;Touch" matches "Touch;Keyboard". Case counts
  // here, unlike in paths and names. A mask of ";" is not empty but names no group, so it matches
  // nothing.
  if (!groups.empty()) {
    const std::vector<std::string> wanted = groupList();
    const std::vector<std::string> have = binding.groupList();
    const bool shared = std::any_of(wanted.begin(), wanted.end(), [&](const std::string& g) {
      return std::find(have.begin(), have.end(), g) != have.end();
    });
    if (!shared) return false;
  }
  return true;
}

}  // namespace eng
