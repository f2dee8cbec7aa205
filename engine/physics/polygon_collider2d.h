#pragma once
// A collider made of paths in local space. The paths are kept exactly as written; the shape is the non-zero union of
// all of them, cut into convex pieces. Writing the same data again changes nothing, so a caller may rewrite its
// paths every frame and only real changes cost a rebuild.
#include <cstdint>
#include <vector>

#include "engine/physics/collider2d.h"

namespace eng {

class PolygonCollider2D final : public Collider2D {
 public:
  template <class V>
  void Visit(V& v) {
    VisitCollider(v);
    v("paths", paths_);
  }

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // New paths start empty; paths beyond the count are dropped.
  void SetPathCount(int count);
  // Throw std::out_of_range for a bad index.
  std::vector<Vector2> GetPath(int index) const;
  // Replaces `out` with the path's points and returns how many there are.
  int GetPath(int index, std::vector<Vector2>& out) const;
  void SetPath(int index, const std::vector<Vector2>& points);
  // The first path (empty when there is none); setting it makes it the only path.
  std::vector<Vector2> points() const;
  void SetPoints(const std::vector<Vector2>& points);

  // Writes that changed the data, and fixture builds (first build, data changes, moves relative to the body).
  std::uint64_t writeCount() const { return writeCount_; }
  std::uint64_t rebuildCount() const { return rebuildCount_; }

 protected:
  void BuildShapes(ShapeSink& sink) override;
  void OnFixturesBuilt() override { ++rebuildCount_; }

 private:
  void CheckIndex(int index) const;
  void DataChanged();

  std::vector<std::vector<Vector2>> paths_;
  std::vector<std::vector<Vector2>> pieces_;  // local space, from paths_
  bool piecesStale_ = true;
  std::uint64_t writeCount_ = 0;
  std::uint64_t rebuildCount_ = 0;
};

}  // namespace eng
