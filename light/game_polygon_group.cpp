/*
 * Maintains a group's combined paths with the bounds and winding derived from them. GenerateAABB
 * has to run after the last append, since clearing and appending leave both derived lists as they
 * were.
 */
#include "light/game_polygon_group.h"

#include <algorithm>

namespace PolygonNs {

void GamePolygonGroup::ClearCacheData() {
  for (eng::PathD& path : cacheData) spare_.push_back(std::move(path));
  cacheData.clear();
}

void GamePolygonGroup::AppendToCacheData(const eng::PathD& path) {
  if (spare_.empty()) {
    cacheData.push_back(path);
    return;
  }
  eng::PathD& copy = cacheData.emplace_back(std::move(spare_.back()));
  spare_.pop_back();
  // Overwrites the recycled path's old points, allocating only when its capacity is too small.
  copy.assign(path.begin(), path.end());
}

void GamePolygonGroup::GenerateAABB() {
  polygonAABBs.clear();
  polygonAABBs.reserve(cacheData.size());
  isClockwise.clear();
  isClockwise.reserve(cacheData.size());
  for (const eng::PathD& path : cacheData) {
    if (path.empty()) {
      // A placeholder keeps both lists index for index with cacheData.
      polygonAABBs.emplace_back();
      isClockwise.push_back(false);
      continue;
    }
    float maxY = static_cast<float>(path.front().y);
    float minY = maxY;
    float minX = static_cast<float>(path.front().x);
    float maxX = minX;
    float sum = 0.0f;
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
      const float x = static_cast<float>(path[i].x);
      const float y = static_cast<float>(path[i].y);
      const eng::PointD& next = i + 1 < n ? path[i + 1] : path[0];
      maxY = std::max(maxY, y);
      minY = std::min(minY, y);
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      // Adds up to twice the signed area: (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2,
      // counter-clockwise; the reverse order gives -2.
      sum += x * static_cast<float>(next.y) - y * static_cast<float>(next.x);
    }
    polygonAABBs.emplace_back(maxY, minY, minX, maxX);
    isClockwise.push_back(sum < 0.0f);
  }
}

}  // namespace PolygonNs
