#pragma once
// Raised through the event bus: 0 to 2 by an element (sender) with itself and the pointer event data, 3 and 4 by a
// group (sender) with the element that joined or left it.
#include <cstdint>

namespace GameLib::UI {

enum class DragInsertEvent : std::int32_t {
  OnBeginDrag = 0,
  OnEndDrag = 1,
  OnDrag = 2,
  OnGroupAdd = 3,
  OnGroupRemove = 4,
};

}  // namespace GameLib::UI
