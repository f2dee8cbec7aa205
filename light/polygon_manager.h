#pragma once
// Composes the game's dynamic collision and light shapes. Owners register under a group key and hand in polygons
// in world coordinates; once per frame the manager recomputes every dirty group in ascending priority (an owner that
// may repeat its input marks its group only when the input differs from the copy held), applies the
// group's influencers, writes the combined result of each recomputed group that has materials into its texture
// and hands each owner its own result back.
//
// Owners are held weakly (see PolygonOwnerHandle): one destroyed while registered is dropped at the next pass as
// UnregistPolygonData would drop it, its group marked dirty, so its old polygons stop counting from that pass on.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "light/clip_shape_cache.h"
#include "light/game_polygon_group.h"
#include "light/group_renderer_data.h"
#include "light/i_game_polygon_influencer.h"
#include "light/i_game_polygon_owner.h"
#include "util/double_value.h"

namespace PolygonNs {

struct PolygonPassStats {
  std::uint64_t passes = 0;
  std::uint64_t groupsRecomputed = 0;
  ClipCounters clips;
};

class PolygonManager : public SingletonMono<PolygonManager> {
 public:
  using MaterialList = std::vector<eng::Ref<eng::Material>>;

  // The group texture: 512 x 512 texels of four float channels.
  static constexpr int kTextureSize = 512;

  // Scene data (materials by asset address): the materials that draw each group, read once by Init. A key listed
  // twice keeps its first entry.
  std::vector<GameLib::DoubleValue<std::string, MaterialList>> mats;

  template <class V>
  void Visit(V& v) {
    v("mats", mats);
  }

  // Builds the render data of `mats`, then subtracts the group "base_changer" from every polygon of "base".
  void Init() override;

  // Adds an entry {owner, copy of its input} to the group, creating the group on first use, and marks it dirty.
  // An owner registered twice has two entries. An owner that is no engine object is refused (logged): register
  // it through the shared overload.
  void RegistPolygonData(const std::string& key, IGamePolygonOwner* owner);
  void RegistPolygonData(const std::string& key, const std::shared_ptr<IGamePolygonOwner>& owner);
  // Removes the group's first entry of this very owner and marks the group dirty; a group left empty stays.
  void UnregistPolygonData(const std::string& key, const IGamePolygonOwner* owner);
  void UnregistPolygonData(const std::string& key, const std::shared_ptr<IGamePolygonOwner>& owner) {
    UnregistPolygonData(key, owner.get());
  }

  // Marks the group (when it exists) and, following the dependencies, every group that reads it; each group of a
  // dependency cycle is visited once.
  void SetDirty(const std::string& key);
  bool TryGetGroup(const std::string& key, GamePolygonGroup*& group) const;

  // `beInfluenced` reads `influencer`: recomputing `influencer` marks `beInfluenced`. No duplicates.
  void AddGroupDependency(const std::string& influencer, const std::string& beInfluenced);
  void RemoveGroupDependency(const std::string& influencer, const std::string& beInfluenced);
  // The groups that read `influencer`, in the order added; null when none.
  const std::vector<std::string>* GroupDependents(const std::string& influencer) const;

  // Appends the influencer (the same one may be added twice), marks the target dirty, then enables it.
  void AddInfluencer(const std::string& influenceTarget, std::shared_ptr<IGamePolygonInfluencer> influencer);
  // Removes the first occurrence, then disables it in any case; the target is not marked dirty.
  void RemoveInfluencer(const std::string& influencerTarget,
                        const std::shared_ptr<IGamePolygonInfluencer>& influencer);
  // Disables every influencer of every target and empties the table.
  void ClearInfluencer();
  // The influencers of the target in the order applied; null when none.
  const std::vector<std::shared_ptr<IGamePolygonInfluencer>>* Influencers(const std::string& target) const;

  // Every group, in pass order (ascending priority, then creation order).
  const std::vector<GamePolygonGroup*>& groups() const { return groupList_; }
  // The group's texture, made when the manager starts for each group listed with materials; null for the others.
  const eng::Texture2D* GroupTexture(const std::string& key) const;

  PolygonPassStats& passStats() { return stats_; }
  // Bounding-box culling of the influencers' booleans (on by default); off sends every boolean to Clipper.
  bool clipCulling() const { return clipCulling_; }
  void SetClipCulling(bool enabled) { clipCulling_ = enabled; }

 protected:
  // The per-frame pass.
  void Update() override;
  void OnDestroy() override;

 private:
  void FreshData();
  void SubmitRenderer();
  void SubmitToGame();
  void ClearDirty();

  void PollOwners(GamePolygonGroup& group);
  void Recompute(GamePolygonGroup& group);
  GamePolygonGroup& GroupFor(const std::string& key);
  void AddEntry(const std::string& key, PolygonOwnerHandle handle, IGamePolygonOwner& owner);
  void MarkDirty(const std::string& key, std::vector<const std::string*>& visited);
  void MakeTexture(GroupRendererData& renderer, const std::string& key);
  void WriteTexture(GroupRendererData& renderer, const GamePolygonGroup& group);

  std::vector<GamePolygonGroup*> groupList_;
  std::unordered_map<std::string, std::unique_ptr<GamePolygonGroup>> groupDic_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<IGamePolygonInfluencer>>> influencerDic_;
  std::unordered_map<std::string, GroupRendererData> matsDic_;
  std::unordered_map<std::string, std::vector<std::string>> groupDependency_;
  const std::unordered_map<std::string, int> groupPiority_{{"base", 0}, {"base_changer", -1}};

  // The pass walks a copy of the group order: an owner's callback may create a group.
  std::vector<GamePolygonGroup*> passOrder_;
  PolygonPassStats stats_;
  bool clipCulling_ = true;
};

}  // namespace PolygonNs
