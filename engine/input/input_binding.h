#pragma once
// One binding of an action map, as the asset stores it. A composite binding ("Dpad", "2DVector") heads the part
// bindings that follow it; each part is named by its direction ("up", "down", "left", "right").
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  // Binding groups (control scheme names) separated by ';'; empty entries mean nothing (";Gamepad" is "Gamepad").
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  std::vector<std::string> groupList() const;
  bool InGroup(std::string_view group) const;

  // A mask with only the group set, as control schemes use.
  static InputBinding MaskByGroup(std::string group);
  // With this binding as a mask: every non-empty field of the mask matches the binding's (paths and names ignoring
  // case, groups when the two share a group). An empty mask matches every binding.
  bool Matches(const InputBinding& binding) const;

  friend bool operator==(const InputBinding&, const InputBinding&) = default;
};

}  // namespace eng
