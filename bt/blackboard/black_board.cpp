/*
 * Keeps named values in two maps, one per blackboard and one shared by the process. The
 * constructor fills the locals from the given list, then loads the shared map if it does not exist
 * yet. Reads and writes pick their map by the isGlobal flag.
 */
#include "bt/blackboard/black_board.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bt/blackboard/black_board_global_variables.h"
#include "engine/core/reset_hooks.h"
#include "engine/scene/resources.h"
#include "util/extensions.h"

namespace Quorven::BT::Blackboard {
namespace {

// Made by the first blackboard; none until then.
std::optional<BlackBoard::Values>& globals() {
  static std::optional<BlackBoard::Values> instance;
  // A static initialiser runs once, so the hook is registered a single time however often this
  // function is called. After the hook has cleared the map, the next blackboard constructed loads
  // the globals anew.
  static const bool hooked = [] {
    eng::RegisterResetHook([] { instance.reset(); });
    return true;
  }();
  (void)hooked;
  return instance;
}

void AddUnique(BlackBoard::Values& values, const CustomValueGraphInfo& entry) {
  // emplace leaves an existing entry alone and reports false, so a repeated name is refused
  // instead of replacing the first value.
  if (!values.emplace(entry.valueName, entry.value).second) {
    throw std::invalid_argument(
        fmt::format("An item with the same key has already been added. Key: {}", entry.valueName));
  }
}

BlackBoard::Values& Scope(BlackBoard::Values& locals, bool isGlobal) { return isGlobal ? *globals() : locals; }

}  // namespace

BlackBoard::BlackBoard(std::optional<std::span<const CustomValueGraphInfo>> variables) {
  if (variables) {
    for (const CustomValueGraphInfo& entry : *variables) AddUnique(customValues_, entry);
  }
  if (!globals()) LoadGlobals();
}

void BlackBoard::LoadGlobals() {
  // The globals exist from here on, so a failed load is not tried again.
  globals().emplace();
  const auto found = eng::Resources::TryLoad<BlackBoardGlobalVariables>("BlackBoardGlobalVariables");
  // Without the configuration object the globals stay empty and the blackboard is still made.
  if (found.status != eng::ResourceStatus::Found) return;
  for (const CustomValueGraphInfo& entry : found.value->variables) AddUnique(*globals(), entry);
}

bool BlackBoard::TryGetValue(std::string_view key, bool isGlobal, CustomValue& value) const {
  const Values& scope = isGlobal ? globalVariables() : customValues_;
  const auto it = scope.find(key);
  if (it == scope.end()) {
    // Clears whatever the caller passed in, so an old value cannot be mistaken for a hit.
    value = CustomValue{};
    return false;
  }
  value = it->second;
  return true;
}

void BlackBoard::SetValuie(const std::string& key, const CustomValue& value, bool isGlobal) {
  GameLib::Extensions::SetDicValue(Scope(customValues_, isGlobal), key, value);
}

const BlackBoard::Values& BlackBoard::globalVariables() {
  static const Values empty;
  return globals() ? *globals() : empty;
}

}  // namespace Quorven::BT::Blackboard
