#include "engine/core/service_list.h"

#include <utility>

namespace eng {

namespace service_detail {
std::size_t NextTypeIndex() {
  static std::size_t next = 0;
  return next++;
}
}  // namespace service_detail

void ServiceList::Store(std::size_t index, void* service) {
  if (slots_.size() <= index) slots_.resize(index + 1, nullptr);
  slots_[index] = service;
}

void ServiceList::Clear() {
  while (!created_.empty()) {
    Entry last = std::move(created_.back());
    created_.pop_back();
    // Out of the slots first: code the destructor runs finds no half-destroyed service.
    slots_[last.index] = nullptr;
    last.object.reset();
  }
}

}  // namespace eng
