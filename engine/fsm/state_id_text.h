#pragma once
// The text form of a state id for paths and messages: enum members by their registered names.
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/type_names.h"

namespace eng::fsm {

template <class TStateId>
std::string StateIdText(const TStateId& id) {
  if constexpr (std::is_enum_v<TStateId>) {
    return EnumName(id);
  } else if constexpr (std::is_convertible_v<const TStateId&, std::string>) {
    return std::string(id);
  } else {
    return fmt::format("{}", id);
  }
}

}  // namespace eng::fsm
