#pragma once
// Event bus values of the attribute system; nothing raises them.
#include <cstdint>

namespace AttributeNs {

enum class AttributeEvent : std::int32_t { OnAttributeChange = 0 };

}  // namespace AttributeNs
