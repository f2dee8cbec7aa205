#pragma once
// The influencer fixed in code: combines each polygon set of its target group with the combined result of another
// group (its source), by one of the four polygon booleans, the set being the subject.
#include <string>

#include "light/i_game_polygon_influencer.h"

namespace PolygonNs {

class TemplateInfluencer : public IGamePolygonInfluencer {
 public:
  enum class InfluenceType { Xor = 0, Difference = 1, Union = 2, Intersect = 3 };

  TemplateInfluencer(std::string influencerKey, InfluenceType influenceType);

  const std::string& influencerKey() const { return influencerKey_; }
  InfluenceType influenceType() const { return influenceType_; }

  // Leaves the set unchanged while the manager has no group of the source key. The source's result is whatever it
  // holds now: this frame's when the source was recomputed earlier in the pass.
  void Influence(eng::PathsD& path) override;
  void InfluenceCached(eng::PathsD& path, ClipShapeCache& subject) override;
  // Listens for the source group's changes on behalf of `target` and records the dependency with the manager.
  void Enable(const std::string& target) override;
  void Disable(const std::string& target) override;

 private:
  std::string influencerKey_;
  InfluenceType influenceType_;
};

}  // namespace PolygonNs
