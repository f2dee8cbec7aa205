// Influencers: the fixed one, adding and removing them, and the four booleans of TemplateInfluencer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/shapes.h"
#include "light/polygon_manager_fixture.h"
#include "light/region_checks.h"
#include "light/template_influencer.h"

namespace {

using eng::PathsD;
using lighttest::OwnerComponent;
using lighttest::PolygonManagerTest;
using lighttest::ExactlySameRegion;
using PolygonNs::TemplateInfluencer;
using Type = PolygonNs::TemplateInfluencer::InfluenceType;

// The left edge lies at x = 0, so the smallest x of a result tells how often Shift ran on it: 0,
// 100 or 200.
const PathsD kSquare{test::Rect(0, 0, 4, 4)};

// Moves every point right by 100 and records what it was told.
class Shift : public PolygonNs::IGamePolygonInfluencer {
 public:
  std::vector<std::string> log;
  // Works in place on whatever the path already holds, so two runs within one recompute add up to
  // 200.
  void Influence(PathsD& path) override {
    for (auto& p : path)
      for (auto& point : p) point.x += 100;
  }
  void Enable(const std::string& target) override { log.push_back("enable " + target); }
  void Disable(const std::string& target) override { log.push_back("disable " + target); }
};

double MinX(const PathsD& paths) { return eng::GetBounds(paths).minX; }

TEST_F(PolygonManagerTest, InitSubtractsBaseChangerFromBase) {
  const auto* influencers = Manager().Influencers("base");
  ASSERT_NE(influencers, nullptr);
  ASSERT_EQ(influencers->size(), 1u);
  // The list holds interface pointers, so the cast is what proves the concrete type before its
  // source key and operation are read.
  const auto* fixed = dynamic_cast<const TemplateInfluencer*>(influencers->front().get());
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->influencerKey(), "base_changer");
  EXPECT_EQ(fixed->influenceType(), Type::Difference);
}

TEST_F(PolygonManagerTest, AddedInfluencersAreAppliedInOrderAndMarkTheTarget) {
  OwnerComponent* owner = AddOwner("g", kSquare);
  // Clears the mark left by the registration, so the dirty mark checked below can only come from
  // AddInfluencer.
  Pass();
  auto shift = std::make_shared<Shift>();
  Manager().AddInfluencer("g", shift);
  EXPECT_TRUE(Group("g").groupDirty);
  EXPECT_EQ(shift->log, std::vector<std::string>{"enable g"});
  Pass();
  EXPECT_EQ(MinX(owner->received.back()), 100);

  // A recompute starts from the owner's input, not from the cached result: two entries give 0 +
  // 100 + 100 = 200, where building on the earlier 100 would give 300.
  Manager().AddInfluencer("g", shift);
  Pass();
  EXPECT_EQ(MinX(owner->received.back()), 200) << "the same influencer twice applies twice";
}

TEST_F(PolygonManagerTest, RemovedInfluencerLeavesTheResultUntilSomethingMarksTheGroup) {
  OwnerComponent* owner = AddOwner("g", kSquare);
  auto shift = std::make_shared<Shift>();
  Manager().AddInfluencer("g", shift);
  Pass();

  Manager().RemoveInfluencer("g", shift);
  EXPECT_EQ(shift->log, (std::vector<std::string>{"enable g", "disable g"}));
  EXPECT_EQ(Manager().Influencers("g"), nullptr) << "the emptied list goes";
  Pass();
  EXPECT_EQ(owner->received.size(), 1u) << "not marked dirty";
  EXPECT_EQ(MinX(Group("g").cacheData), 100);

  // A new input marks the group through the poll, and the recompute starts from that input with no
  // influencer left, so the smallest x falls back from 100 to 0.
  owner->Set(kSquare);
  Pass();
  EXPECT_EQ(MinX(owner->received.back()), 0);

  Manager().RemoveInfluencer("h", shift);
  EXPECT_EQ(shift->log.back(), "disable h") << "disabled even when the target has no list";
}

TEST_F(PolygonManagerTest, ClearInfluencerDisablesEveryoneAndTheTableStaysUsable) {
  OwnerComponent* ground = AddOwner("base", kSquare);
  OwnerComponent* light = AddOwner("base_changer", {test::Rect(1, 1, 2, 2)});
  auto shift = std::make_shared<Shift>();
  // "g" has no owner in this test: an influencer is held by key, whether or not a group of that
  // name exists.
  Manager().AddInfluencer("g", shift);
  Pass();

  Manager().ClearInfluencer();
  EXPECT_EQ(shift->log.back(), "disable g");
  EXPECT_EQ(Manager().Influencers("base"), nullptr);
  EXPECT_EQ(Manager().GroupDependents("base_changer"), nullptr) << "the fixed influencer was disabled too";

  light->Set({test::Rect(2, 2, 3, 3)});
  // Taken after the change but before the pass, so a recompute of "base" caused by base_changer
  // would show as one more result.
  const std::size_t handed = ground->received.size();
  Pass();
  EXPECT_EQ(ground->received.size(), handed) << "base no longer reads base_changer";

  // With the Difference gone, Shift is the only influencer of "base", so the square arrives moved
  // but uncut.
  Manager().AddInfluencer("base", shift);
  Pass();
  EXPECT_EQ(MinX(ground->received.back()), 100);
}

TEST_F(PolygonManagerTest, TemplateInfluencerAppliesItsBooleanWithTheSourceAsClip) {
  // Both squares have area 16 and overlap in 4, so the operations cannot be mistaken for each
  // other: Xor leaves 24, Difference 12, Union 28 and Intersection 4.
  const PathsD source{test::Rect(2, 2, 6, 6)};
  const struct {
    Type type;
    eng::ClipType op;
  } cases[] = {{Type::Xor, eng::ClipType::Xor},
               {Type::Difference, eng::ClipType::Difference},
               {Type::Union, eng::ClipType::Union},
               {Type::Intersect, eng::ClipType::Intersection}};
  // Registered before the targets so that its group runs first among equal priorities and its
  // result is ready when they read it.
  AddOwner("src", source);
  for (const auto& c : cases) {
    const std::string target = "dst" + std::to_string(static_cast<int>(c.type));
    OwnerComponent* owner = AddOwner(target, kSquare);
    Manager().AddInfluencer(target, std::make_shared<TemplateInfluencer>("src", c.type));
    Pass();
    EXPECT_TRUE(ExactlySameRegion(owner->received.back(), eng::BooleanOp(c.op, kSquare, source))) << target;
  }
}

TEST_F(PolygonManagerTest, TemplateInfluencerWithoutItsSourceLeavesPolygonsUnchanged) {
  OwnerComponent* owner = AddOwner("dst", kSquare);
  // Intersect is the telling choice: a missing source treated as an empty clip would leave
  // nothing, while a skipped influencer leaves the square.
  Manager().AddInfluencer("dst", std::make_shared<TemplateInfluencer>("missing", Type::Intersect));
  Pass();
  EXPECT_EQ(owner->received.back(), kSquare);
}

TEST_F(PolygonManagerTest, ASourceChangeMarksItsReadersUntilTheInfluencerIsRemoved) {
  OwnerComponent* source = AddOwner("src", {test::Rect(10, 0, 11, 1)});
  OwnerComponent* reader = AddOwner("dst", kSquare);
  auto influencer = std::make_shared<TemplateInfluencer>("src", Type::Union);
  Manager().AddInfluencer("dst", influencer);
  Pass();

  // The source first lies apart from the square and now overlaps it in the corner from 3 to 4, so
  // a union with the old source could not pass for the new one.
  const PathsD moved{test::Rect(3, 3, 5, 5)};
  source->Set(moved);
  Pass();
  EXPECT_TRUE(ExactlySameRegion(reader->received.back(), eng::Union(kSquare, moved))) << "recomputed in the same pass";

  Manager().RemoveInfluencer("dst", influencer);
  const std::size_t handed = reader->received.size();
  // The source group still recomputes for its own change; only its former reader must stay
  // untouched.
  source->Set({test::Rect(20, 20, 21, 21)});
  Pass();
  EXPECT_EQ(reader->received.size(), handed) << "neither the listener nor the dependency is left";
}

}  // namespace
