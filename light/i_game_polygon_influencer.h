#pragma once
// An operation a polygon group applies to each of its owners' polygons while it is recomputed.
#include <string>

#include "engine/geometry/path.h"
#include "light/clip_shape_cache.h"

namespace PolygonNs {

class IGamePolygonInfluencer {
 public:
  virtual ~IGamePolygonInfluencer() = default;

  // Replaces the path set by its transformed form.
  virtual void Influence(eng::PathsD& path) = 0;
  // Told when the influencer is added to or removed from the group `target`.
  virtual void Enable(const std::string& target) { (void)target; }
  virtual void Disable(const std::string& target) { (void)target; }

  // The manager's call. `subject` describes `path` as it is on entry and is kept across frames while the owner's
  // input stays the same, so bounds and own unions need not be worked out every frame; this default ignores it.
  virtual void InfluenceCached(eng::PathsD& path, ClipShapeCache& subject) {
    (void)subject;
    Influence(path);
  }
};

}  // namespace PolygonNs
