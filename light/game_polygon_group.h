#pragma once
// The owners registered under one key, and their combined result as the last recompute left it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/vector4.h"
#include "engine/geometry/path.h"
#include "light/clip_shape_cache.h"
#include "light/game_polygon_data.h"

namespace PolygonNs {

class GamePolygonGroup {
 public:
  GamePolygonGroup(std::string key, int piority) : Key(std::move(key)), Piority(piority) {}

  const std::string Key;
  const int Piority;
  // One per registration, in registration order. Shared so that an entry outlives its removal by an owner's
  // callback while the manager is calling that owner.
  std::vector<std::shared_ptr<GamePolygonData>> datas;
  // The outputs of all entries in entry order, empty paths left out.
  eng::PathsD cacheData;
  // Every path of cacheData is a ray strip: every entry's owner gives ray strips and no influencer reshapes them.
  bool rayStrips = false;
  // One per path of cacheData: (max y, min y, min x, max x) in single precision.
  std::vector<eng::Vector4> polygonAABBs;
  // One per path of cacheData: true when the path winds clockwise.
  std::vector<bool> isClockwise;
  bool groupDirty = true;
  // Facts about cacheData for the influencers that read this group; reset whenever cacheData changes.
  ClipShapeCache cacheFacts;

  // Empties cacheData and appends a copy of a path to it; the paths' storage is kept for the next recompute, which
  // writes about as many paths again.
  void ClearCacheData();
  void AppendToCacheData(const eng::PathD& path);

  // Rebuilds polygonAABBs and isClockwise from cacheData. The winding is the sign of the shoelace sum in single
  // precision (a zero sum counts as counter-clockwise); a path without points gets zero bounds.
  void GenerateAABB();

 private:
  std::vector<eng::PathD> spare_;
};

}  // namespace PolygonNs
