/*
 * Keeps polygon groups up to date in one pass per frame: owners are polled, dirty groups
 * recomputed, results written to textures and handed back to the owners, and the marks cleared.
 * The steps share groupDirty, which registration, influencers and polling set and both submit
 * steps read, so it may be cleared only after them. A mark spreads through the dependency table to
 * the groups influenced by the changed one. The pass walks passOrder_, a copy of the group list,
 * so groups that callbacks create wait for the next frame.
 */
#include "light/polygon_manager.h"

#include <algorithm>

#include "core/event/event_manager.h"
#include "engine/core/log.h"
#include "light/game_polygon_event.h"
#include "light/polygon_texture.h"
#include "light/template_influencer.h"

namespace PolygonNs {

void PolygonManager::Init() {
  matsDic_.clear();
  for (const auto& entry : mats) {
    if (matsDic_.find(entry.value0) != matsDic_.end()) {
      eng::Log::ErrorF("Polygon group {} is listed more than once in the materials; its first entry is kept",
                       entry.value0);
      continue;
    }
    // A key listed without materials still gets an entry, but no texture: GroupTexture then gives
    // null and SubmitRenderer skips the group.
    GroupRendererData& renderer = matsDic_[entry.value0];
    renderer.materials = entry.value1;
    // Made now rather than on the group's first write: clearing its 4 MB of texels takes over a millisecond, which
    // belongs to the level's load and not to the frame where the group first changes in play.
    if (!renderer.materials.empty()) MakeTexture(renderer, entry.value0);
  }
  // While this influencer is listed, Recompute does not flag "base" as ray strips, whatever its
  // owners report.
  AddInfluencer("base", std::make_shared<TemplateInfluencer>("base_changer",
                                                             TemplateInfluencer::InfluenceType::Difference));
}

void PolygonManager::OnDestroy() {
  // The influencers' event listeners go with the manager.
  ClearInfluencer();
  SingletonMono<PolygonManager>::OnDestroy();
}

// ---------------------------------------------------------------- registration

GamePolygonGroup& PolygonManager::GroupFor(const std::string& key) {
  const auto found = groupDic_.find(key);
  if (found != groupDic_.end()) return *found->second;
  // The piority is read when the group is made; a key without one gets 0.
  const auto piority = groupPiority_.find(key);
  auto group = std::make_unique<GamePolygonGroup>(key, piority != groupPiority_.end() ? piority->second : 0);
  GamePolygonGroup& created = *group;
  // The table owns the group and groupList_ only points to it; the unique_ptr keeps its address
  // fixed when the table grows.
  groupDic_.emplace(key, std::move(group));
  groupList_.push_back(&created);
  // Lower piority is handled first, and equal ones keep their order of creation: a new group of 0
  // added to groups of 0 and 5 lands between them.
  std::stable_sort(groupList_.begin(), groupList_.end(),
                   [](const GamePolygonGroup* a, const GamePolygonGroup* b) { return a->Piority < b->Piority; });
  return created;
}

void PolygonManager::AddEntry(const std::string& key, PolygonOwnerHandle handle, IGamePolygonOwner& owner) {
  auto data = std::make_shared<GamePolygonData>();
  data->Owner = std::move(handle);
  // Copied at once, so the group holds the polygons even before the first poll.
  data->basePolygons = owner.GetInputPolygons();
  data->rayStrips = owner.InputsAreRayStrips();
  // Duplicates are not looked for: an owner registered twice under a key has two entries, and each
  // unregister takes off one.
  GroupFor(key).datas.push_back(std::move(data));
  SetDirty(key);
}

void PolygonManager::RegistPolygonData(const std::string& key, IGamePolygonOwner* owner) {
  if (owner == nullptr) {
    eng::Log::ErrorF("No polygon owner to regist:{}", key);
    return;
  }
  // A raw pointer cannot tell that its object is gone, so only engine objects, which the handle
  // can follow, are taken this way.
  if (!PolygonOwnerHandle::IsEngineObject(owner)) {
    eng::Log::ErrorF("Polygon owner {} is no engine object; regist it as a shared pointer:{}", OwnerText(owner), key);
    return;
  }
  AddEntry(key, PolygonOwnerHandle::OfEngineObject(owner), *owner);
}

void PolygonManager::RegistPolygonData(const std::string& key, const std::shared_ptr<IGamePolygonOwner>& owner) {
  if (!owner) {
    eng::Log::ErrorF("No polygon owner to regist:{}", key);
    return;
  }
  // An engine object is held by its Ref even when shared: its destruction is what ends it.
  AddEntry(key,
           PolygonOwnerHandle::IsEngineObject(owner.get()) ? PolygonOwnerHandle::OfEngineObject(owner.get())
                                                           : PolygonOwnerHandle::OfShared(owner),
           *owner);
}

void PolygonManager::UnregistPolygonData(const std::string& key, const IGamePolygonOwner* owner) {
  const auto found = groupDic_.find(key);
  if (found == groupDic_.end()) {
    eng::Log::ErrorF("No Group to unregist:{0}", OwnerText(owner));
    return;
  }
  auto& datas = found->second->datas;
  const auto entry = std::find_if(datas.begin(), datas.end(),
                                  [owner](const auto& data) { return data->Owner.Is(owner); });
  if (entry == datas.end()) {
    eng::Log::ErrorF("No data to unregist:{0}", OwnerText(owner));
    return;
  }
  datas.erase(entry);
  // The group must be recomputed without the entry, and so must the groups that depend on it.
  SetDirty(key);
}

// ---------------------------------------------------------------- dirty marks and dependencies

void PolygonManager::SetDirty(const std::string& key) {
  std::vector<const std::string*> visited;
  MarkDirty(key, visited);
}

// Marks the key, then its dependents depth first. The visited list ends cycles: with A influencing
// B and B influencing A, the second visit to A returns at once.
void PolygonManager::MarkDirty(const std::string& key, std::vector<const std::string*>& visited) {
  // Compared by text, since the same key may come from the caller's string or from a dependents
  // list.
  if (std::any_of(visited.begin(), visited.end(), [&key](const std::string* seen) { return *seen == key; })) return;
  visited.push_back(&key);
  // A key with no group yet is still followed to its dependents.
  if (const auto group = groupDic_.find(key); group != groupDic_.end()) group->second->groupDirty = true;
  const auto dependents = groupDependency_.find(key);
  if (dependents == groupDependency_.end()) return;
  // Nothing below changes the dependency table, so the keys stay put while they are visited.
  for (const std::string& dependent : dependents->second) MarkDirty(dependent, visited);
}

bool PolygonManager::TryGetGroup(const std::string& key, GamePolygonGroup*& group) const {
  const auto found = groupDic_.find(key);
  group = found == groupDic_.end() ? nullptr : found->second.get();
  return group != nullptr;
}

void PolygonManager::AddGroupDependency(const std::string& influencer, const std::string& beInfluenced) {
  std::vector<std::string>& dependents = groupDependency_[influencer];
  // A pair is held once and not counted, so one removal ends it however often it was added.
  if (std::find(dependents.begin(), dependents.end(), beInfluenced) == dependents.end()) {
    dependents.push_back(beInfluenced);
  }
}

void PolygonManager::RemoveGroupDependency(const std::string& influencer, const std::string& beInfluenced) {
  const auto found = groupDependency_.find(influencer);
  if (found == groupDependency_.end()) return;
  std::erase(found->second, beInfluenced);
  // An empty list is dropped, so GroupDependents answers null for a key without dependents.
  if (found->second.empty()) groupDependency_.erase(found);
}

const std::vector<std::string>* PolygonManager::GroupDependents(const std::string& influencer) const {
  const auto found = groupDependency_.find(influencer);
  return found == groupDependency_.end() ? nullptr : &found->second;
}

// ---------------------------------------------------------------- influencers

void PolygonManager::AddInfluencer(const std::string& influenceTarget,
                                   std::shared_ptr<IGamePolygonInfluencer> influencer) {
  if (!influencer) {
    eng::Log::ErrorF("No polygon influencer to add:{}", influenceTarget);
    return;
  }
  // Taken before the move below, which leaves the parameter empty.
  IGamePolygonInfluencer& added = *influencer;
  influencerDic_[influenceTarget].push_back(std::move(influencer));
  SetDirty(influenceTarget);
  // Called last, so an influencer that looks into the manager finds itself listed and its group
  // marked.
  added.Enable(influenceTarget);
}

void PolygonManager::RemoveInfluencer(const std::string& influencerTarget,
                                      const std::shared_ptr<IGamePolygonInfluencer>& influencer) {
  if (!influencer) return;
  // Held here: the table may have had the last reference.
  const std::shared_ptr<IGamePolygonInfluencer> removed = influencer;
  const auto found = influencerDic_.find(influencerTarget);
  if (found != influencerDic_.end()) {
    auto& list = found->second;
    const auto entry = std::find(list.begin(), list.end(), removed);
    if (entry != list.end()) list.erase(entry);
    if (list.empty()) influencerDic_.erase(found);
  }
  // The table is settled by now, so Disable may change it without upsetting the iterators above.
  removed->Disable(influencerTarget);
}

void PolygonManager::ClearInfluencer() {
  // Disable may call back into the manager; the table is emptied first and walked from the copy.
  const auto table = std::move(influencerDic_);
  // A moved-from container holds no promised content; clearing makes it surely empty before the
  // callbacks run.
  influencerDic_.clear();
  for (const auto& [target, list] : table) {
    for (const auto& influencer : list) influencer->Disable(target);
  }
}

const std::vector<std::shared_ptr<IGamePolygonInfluencer>>* PolygonManager::Influencers(
    const std::string& target) const {
  const auto found = influencerDic_.find(target);
  return found == influencerDic_.end() ? nullptr : &found->second;
}

const eng::Texture2D* PolygonManager::GroupTexture(const std::string& key) const {
  const auto found = matsDic_.find(key);
  return found == matsDic_.end() ? nullptr : found->second.texture.get();
}

// ---------------------------------------------------------------- the pass

void PolygonManager::Update() {
  ++stats_.passes;
  FreshData();
  SubmitRenderer();
  SubmitToGame();
  ClearDirty();
}

void PolygonManager::PollOwners(GamePolygonGroup& group) {
  // The index moves on only past an entry that stays. With entries A, B, C and B's owner gone,
  // erasing index 1 puts C there, and C is polled next.
  for (std::size_t i = 0; i < group.datas.size();) {
    // Holds the entry through the calls below, even if the owner unregisters itself meanwhile.
    const std::shared_ptr<GamePolygonData> data = group.datas[i];
    const PolygonOwnerHandle::Lease owner = data->Owner.Lock();
    if (!owner) {
      group.datas.erase(group.datas.begin() + static_cast<std::ptrdiff_t>(i));
      SetDirty(group.Key);
      continue;
    }
    if (owner->IsDirty()) {
      const eng::PathsD& input = owner->GetInputPolygons();
      const bool rayStrips = owner->InputsAreRayStrips();
      // An owner that does not promise repeats counts as changed without its paths being compared.
      if (!owner->InputMayRepeat() || input != data->basePolygons || rayStrips != data->rayStrips) {
        group.groupDirty = true;
        data->basePolygons = input;
        data->rayStrips = rayStrips;
        // The facts describe the old polygons; kept, they would give the first influencer stale
        // bounds and unions.
        data->baseFacts.Reset();
      }
      // Must follow the copy: input is a reference, and an owner such as PlayerLightConverter
      // empties those paths here.
      owner->ClearDirty();
    }
    ++i;
  }
}

void PolygonManager::Recompute(GamePolygonGroup& group) {
  group.ClearCacheData();
  group.cacheFacts.Reset();
  const auto found = influencerDic_.find(group.Key);
  // A copy: an influencer may change the table.
  const std::vector<std::shared_ptr<IGamePolygonInfluencer>> influencers =
      found == influencerDic_.end() ? std::vector<std::shared_ptr<IGamePolygonInfluencer>>() : found->second;
  // Influencers may turn strips into other shapes, so one is enough to drop the flag. A group
  // without entries counts as strips.
  group.rayStrips = influencers.empty() && std::all_of(group.datas.begin(), group.datas.end(),
                                                       [](const auto& data) { return data->rayStrips; });
  // The size is read afresh each round, as an influencer may change the entries.
  for (std::size_t i = 0; i < group.datas.size(); ++i) {
    const std::shared_ptr<GamePolygonData> data = group.datas[i];
    // Each recompute starts from the untouched input, so influences do not pile up from frame to
    // frame.
    data->outputPolygons = data->basePolygons;
    for (std::size_t k = 0; k < influencers.size(); ++k) {
      // Only the first influencer sees the owner's input as it was handed in, so only it may use
      // the facts kept across frames.
      if (k == 0) {
        influencers[k]->InfluenceCached(data->outputPolygons, data->baseFacts);
      } else {
        ClipShapeCache facts;  // the set is no longer the owner's input
        influencers[k]->InfluenceCached(data->outputPolygons, facts);
      }
    }
    // Tells the later steps that outputPolygons holds a result, even an empty one.
    data->hasOutput = true;
    for (const eng::PathD& path : data->outputPolygons) {
      if (!path.empty()) group.AppendToCacheData(path);
    }
    group.cacheFacts.Reset();  // an influencer of this group may read the group itself
  }
  group.GenerateAABB();
}

void PolygonManager::FreshData() {
  passOrder_ = groupList_;
  for (GamePolygonGroup* group : passOrder_) {
    PollOwners(*group);
    if (!group->groupDirty) continue;
    // Polling marks only the group itself; this carries the mark to its dependents, and those
    // later in the order are recomputed in this same pass.
    SetDirty(group->Key);
    Recompute(*group);
    ++stats_.groupsRecomputed;
    // Sent after the recompute, so listeners read the new result.
    EventManageNs::EventManager::TriggerEvent(group, GamePolygonEvent::OnGroupChange, group->Key);
  }
}

void PolygonManager::MakeTexture(GroupRendererData& renderer, const std::string& key) {
  renderer.texture = std::make_unique<eng::Texture2D>(kTextureSize, kTextureSize);
  renderer.texture->SetName(key);
  renderer.texture->SetWrapMode(eng::TextureWrapMode::Clamp);
  renderer.texture->SetFilterMode(eng::FilterMode::Point);
  for (const eng::Ref<eng::Material>& material : renderer.materials) {
    if (!material) continue;  // an unset or destroyed material has nothing to read the texture
    // The material gets a plain pointer; the renderer entry keeps owning the texture.
    material->SetTexture("_Polygons", renderer.texture.get());
    material->SetInt("_TextureHeight", kTextureSize);
    material->SetInt("_TextureWidth", kTextureSize);
  }
}

void PolygonManager::WriteTexture(GroupRendererData& renderer, const GamePolygonGroup& group) {
  // Needs the texture Init makes for a group with materials, which SubmitRenderer checks first.
  const GroupTextureWrite written = ConvertToTexture(*renderer.texture, group);
  if (written.pathsLeftOut > 0 && !renderer.overflowLogged) {
    // Stays set until Init builds the entry anew, so a group that overflows every frame logs once.
    renderer.overflowLogged = true;
    eng::Log::ErrorF("Polygon group {} does not fit its {}x{} texture; paths left out: {}", group.Key, kTextureSize,
                     kTextureSize, written.pathsLeftOut);
  }
}

void PolygonManager::SubmitRenderer() {
  for (GamePolygonGroup* group : passOrder_) {
    if (!group->groupDirty) continue;
    const auto renderer = matsDic_.find(group->Key);
    if (renderer == matsDic_.end() || renderer->second.materials.empty()) continue;
    WriteTexture(renderer->second, *group);
  }
}

void PolygonManager::SubmitToGame() {
  for (GamePolygonGroup* group : passOrder_) {
    if (!group->groupDirty) continue;
    // Walked by index with a held entry, since an owner's callback may register or unregister and
    // shift the list.
    for (std::size_t i = 0; i < group->datas.size(); ++i) {
      const std::shared_ptr<GamePolygonData> data = group->datas[i];
      // An entry added after its group's recompute has no result; its empty output would wipe the
      // owner's shape.
      if (!data->hasOutput) continue;
      // Locked again, because a listener may have destroyed the owner since it was polled.
      if (const PolygonOwnerHandle::Lease owner = data->Owner.Lock()) owner->UpdatePolygons(data->outputPolygons);
    }
  }
}

void PolygonManager::ClearDirty() {
  // Every group ends the pass clean, groups made during it included, but for one that holds an entry without a
  // result: it joined after the group's turn (a listener of this pass registered it), so neither its owner nor the
  // group's result has its polygons yet, and only the next pass's recompute gives them.
  for (GamePolygonGroup* group : groupList_) {
    group->groupDirty = std::any_of(group->datas.begin(), group->datas.end(),
                                    [](const auto& data) { return !data->hasOutput; });
  }
}

}  // namespace PolygonNs
