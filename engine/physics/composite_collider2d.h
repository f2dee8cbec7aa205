#pragma once
// Outline geometry merged from the colliders on its object marked usedByComposite (the TilemapCollider2D's cells):
// the boundary loops of the non-zero union, as two-sided edges (Box2D chains are one-sided). Paths are in local
// space, without the offset.
#include <cstdint>
#include <vector>

#include "engine/physics/collider2d.h"

namespace eng {

class CompositeCollider2D final : public Collider2D {
 public:
  template <class V>
  void Visit(V& v) {
    VisitCollider(v);
  }

  int pathCount() const;
  // Points over all paths.
  int pointCount() const;
  // Throw std::out_of_range for a bad index.
  std::vector<Vector2> GetPath(int index) const;
  // Replaces `out` with the path's points and returns how many there are.
  int GetPath(int index, std::vector<Vector2>& out) const;

 protected:
  void BuildShapes(ShapeSink& sink) override;

 private:
  struct SourceKey {
    std::uint64_t mapVersion = 0;
    std::uint64_t source = 0;
    bool included = false;
    bool operator==(const SourceKey&) const = default;
  };
  SourceKey CurrentKey() const;
  // Recomputes the outline when its sources changed.
  const std::vector<std::vector<Vector2>>& Outline() const;

  mutable std::vector<std::vector<Vector2>> paths_;
  mutable SourceKey key_;
  mutable bool computed_ = false;
};

}  // namespace eng
