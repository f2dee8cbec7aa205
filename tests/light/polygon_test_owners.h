#pragma once
// Polygon owners for the manager tests: a component (an engine object) and a plain shared object.
#include <vector>

#include "engine/core/component.h"
#include "engine/geometry/path.h"
#include "light/i_game_polygon_owner.h"

namespace lighttest {

// Counts every call, so tests see what the manager asked and handed back.
class RecordingOwner : public PolygonNs::IGamePolygonOwner {
 public:
  eng::PathsD input;
  bool dirty = false;
  bool alwaysDirty = false;
  bool rayStrips = false;

  int polls = 0;   // IsDirty
  int copies = 0;  // GetInputPolygons
  int clears = 0;  // ClearDirty
  std::vector<eng::PathsD> received;

  // New input, reported as a change at the next poll.
  void Set(eng::PathsD paths) {
    input = std::move(paths);
    dirty = true;
  }

  const eng::PathsD& GetInputPolygons() override {
    ++copies;
    return input;
  }
  bool InputsAreRayStrips() const override { return rayStrips; }
  bool IsDirty() override {
    ++polls;
    return dirty || alwaysDirty;
  }
  void ClearDirty() override {
    ++clears;
    dirty = false;
  }
  void UpdatePolygons(const eng::PathsD& newData) override { received.push_back(newData); }
};

class OwnerComponent : public eng::Behaviour, public RecordingOwner {};

class PlainOwner : public RecordingOwner {};

}  // namespace lighttest
