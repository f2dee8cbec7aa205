#pragma once
// Events the polygon manager raises on the event bus.

namespace PolygonNs {

// OnGroupChange: a group was recomputed; the sender is the group, the payload its key (std::string).
enum class GamePolygonEvent { OnGroupChange = 0 };

}  // namespace PolygonNs
