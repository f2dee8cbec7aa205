#pragma once
// Named values read and written by tree nodes: the locals of one tree, and the globals shared by every blackboard
// of the process (loaded once, by the first blackboard made, from the configuration object
// "BlackBoardGlobalVariables").
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "bt/blackboard/custom_value.h"

namespace Quorven::BT::Blackboard {

class BlackBoard {
 public:
  using Values = std::map<std::string, CustomValue, std::less<>>;

  // A name given twice (in `variables` or in the globals' configuration object) throws std::invalid_argument.
  explicit BlackBoard(std::optional<std::span<const CustomValueGraphInfo>> variables = std::nullopt);

  // False and a zero-filled value when the name is absent.
  bool TryGetValue(std::string_view key, bool isGlobal, CustomValue& value) const;
  // Overwrites the entry of that name, or adds it.
  void SetValuie(const std::string& key, const CustomValue& value, bool isGlobal);

  const Values& customValues() const { return customValues_; }
  // Empty before the first blackboard is made.
  static const Values& globalVariables();

 private:
  static void LoadGlobals();

  Values customValues_;
};

}  // namespace Quorven::BT::Blackboard
