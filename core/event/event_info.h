#pragma once
// One listener or data-provider entry of the event bus. Entries are values; a key's list holds them sorted by
// ascending priority.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/event/event_handler.h"
#include "core/event/object_id.h"

namespace EventManageNs {

struct EventInfo {
  std::int32_t piority = 0;
  ObjectId subscriber;   // the owner that removes the entry; never passed to the handler
  ObjectId eventSender;  // when set, only raises by this very object reach the entry
  std::shared_ptr<const detail::Handler> action;
  std::optional<std::string> identity;  // lets one subscriber hold several entries under one key
};

}  // namespace EventManageNs
