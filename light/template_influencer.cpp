/*
 * Combines a path set with the stored result of another group, which is found by key at each call,
 * through one of four polygon booleans. Enable ties a target group to that source in two ways: a
 * listener that marks the target dirty when the source changes, and a dependency entry in the
 * manager. Disable takes both back and needs the same target key.
 */
#include "light/template_influencer.h"

#include "core/event/event_manager.h"
#include "light/culled_boolean.h"
#include "light/game_polygon_event.h"
#include "light/polygon_manager.h"

namespace PolygonNs {
namespace {

eng::ClipType ClipTypeOf(TemplateInfluencer::InfluenceType type) {
  switch (type) {
    case TemplateInfluencer::InfluenceType::Xor: return eng::ClipType::Xor;
    case TemplateInfluencer::InfluenceType::Difference: return eng::ClipType::Difference;
    case TemplateInfluencer::InfluenceType::Union: return eng::ClipType::Union;
    case TemplateInfluencer::InfluenceType::Intersect: return eng::ClipType::Intersection;
  }
  // Reached only by a value outside the enumerators, such as a cast integer, which then acts as
  // Difference.
  return eng::ClipType::Difference;
}

}  // namespace

TemplateInfluencer::TemplateInfluencer(std::string influencerKey, InfluenceType influenceType)
    : influencerKey_(std::move(influencerKey)), influenceType_(influenceType) {}

void TemplateInfluencer::Influence(eng::PathsD& path) {
  // These facts live for this one call, so nothing learned about the path carries over to a later
  // one.
  ClipShapeCache facts;
  InfluenceCached(path, facts);
}

void TemplateInfluencer::InfluenceCached(eng::PathsD& path, ClipShapeCache& subject) {
  PolygonManager* manager = PolygonManager::Instance();
  GamePolygonGroup* source = nullptr;
  if (manager == nullptr || !manager->TryGetGroup(influencerKey_, source)) return;
  ClipCounters& counters = manager->passStats().clips;
  const eng::ClipType op = ClipTypeOf(influenceType_);
  // The order of operands matters for Difference: the result is the set minus the source, not the
  // reverse.
  path = manager->clipCulling()
             ? CulledBooleanOp(op, path, subject, source->cacheData, source->cacheFacts, counters)
             : CountedBooleanOp(op, path, source->cacheData, counters);
}

void TemplateInfluencer::Enable(const std::string& target) {
  // The listener keeps copies of the keys rather than this influencer, so it can never outlive what it reads.
  EventManageNs::EventManager::AddListener<GamePolygonEvent, std::string>(
      this, GamePolygonEvent::OnGroupChange,
      [source = influencerKey_, target](const std::string& changed) {
        // The event carries the key of the group that changed, so with source "a" a change of "b"
        // ends here.
        if (changed != source) return;
        if (PolygonManager* manager = PolygonManager::Instance()) manager->SetDirty(target);
      },
      0, {}, target);
  if (PolygonManager* manager = PolygonManager::Instance()) manager->AddGroupDependency(influencerKey_, target);
}

void TemplateInfluencer::Disable(const std::string& target) {
  EventManageNs::EventManager::RemoveListener(this, GamePolygonEvent::OnGroupChange, target);
  if (PolygonManager* manager = PolygonManager::Instance()) manager->RemoveGroupDependency(influencerKey_, target);
}

}  // namespace PolygonNs
