// The player on grounds whose colliders are cut into pieces: large grounds are cut into cells, and a ground the
// light answered in strips arrives as many paths side by side. Walking and dashing across those cuts must feel like
// the same ground with few points: no hop, no tilted contact, no speed lost at a join, no extra collision callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/core/math/path_cells.h"
#include "engine/core/transform.h"
#include "engine/geometry/path.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/polygon_collider2d.h"
#include "light/clip_shape_cache.h"
#include "light/culled_boolean.h"
#include "player/player_level.h"

namespace playertest {
namespace {

using eng::Mathf;
using eng::Vector2;
using Path = std::vector<Vector2>;
using S = PlayerStateEnum;

// Every ground is 140 long and 2 deep under its lowest point, standing well away from the level.
constexpr float kLength = 140.0f;
constexpr float kDepth = 2.0f;
// The player starts near the left end and is measured away from both ends.
constexpr float kStartX = 2.0f;
constexpr float kMeasureFrom = 3.0f;
constexpr float kMeasureTo = kLength - 6.0f;
const Vector2 kReferenceAt{200.0f, 200.0f};
const Vector2 kSubjectAt{600.0f, 200.0f};

// How the ground's collider gets its paths.
enum class Layout {
  Small,   // one path of about 100 points: a single cell, the reference every other layout is held to
  Large,   // one path of about 210 points: cut into cells
  Strips,  // about 700 points, answered by the light's boolean in strips: many paths meeting on strip lines
};

// The ground's top: straight at `rise` all along, or a ramp at `rise` from x = 8 to x = 20 between flats, whose
// foot is an inner corner and whose top an outer one, both on cell and strip lines.
enum class Shape { Straight, Ramp };

enum class Move { Walk, Dash };

struct SeamCase {
  const char* name;
  Layout layout;
  Shape shape;
  float rise;  // per unit run; positive rises to the right, the way the player goes
  Move move;
};

void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

// The top's corners from x = 0 to kLength.
Path Profile(Shape shape, float rise) {
  if (shape == Shape::Straight) return {{0.0f, 0.0f}, {kLength, rise * kLength}};
  return {{0.0f, 0.0f}, {8.0f, 0.0f}, {20.0f, 12.0f * rise}, {kLength, 12.0f * rise}};
}

// The profile's stretch under x (the last one that starts at or before it).
std::size_t StretchAt(const Path& profile, float x) {
  std::size_t i = 0;
  while (i + 2 < profile.size() && profile[i + 1].x <= x) ++i;
  return i;
}

float HeightAt(const Path& profile, float x) {
  const std::size_t i = StretchAt(profile, x);
  const Vector2 a = profile[i], b = profile[i + 1];
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

Vector2 AlongAt(const Path& profile, float x) {
  const std::size_t i = StretchAt(profile, x);
  return (profile[i + 1] - profile[i]).normalized();
}

Vector2 NormalAt(const Path& profile, float x) {
  const Vector2 along = AlongAt(profile, x);
  return {-along.y, along.x};
}

int TopPoints(Layout layout) {
  switch (layout) {
    case Layout::Small: return 100;
    case Layout::Large: return 209;
    case Layout::Strips: return 701;
  }
  return 0;
}

// Counter-clockwise: the bottom, then the top from right to left, through the profile's corners. With 701 points
// every top point lies on the booleans' 0.01 grid (steps of 0.2, rises of tenths), so strips move no point of it.
Path GroundOutline(int topPoints, const Path& profile) {
  std::vector<float> xs;
  for (int i = 0; i < topPoints; ++i) xs.push_back(kLength * static_cast<float>(i) / static_cast<float>(topPoints - 1));
  for (const Vector2& corner : profile) xs.push_back(corner.x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::abs(a - b) < 1e-3f; }), xs.end());
  float lowest = 0.0f;
  for (const Vector2& corner : profile) lowest = std::min(lowest, corner.y);
  Path outline = {{0.0f, lowest - kDepth}, {kLength, lowest - kDepth}};
  for (auto x = xs.rbegin(); x != xs.rend(); ++x) outline.emplace_back(*x, HeightAt(profile, *x));
  return outline;
}

std::vector<Path> GroundPaths(Layout layout, const Path& profile) {
  const Path outline = GroundOutline(TopPoints(layout), profile);
  if (layout != Layout::Strips) return {outline};
  // The light's difference with a clip that misses the ground: the ground as its strips answer it.
  eng::PathsD subject(1);
  for (const Vector2& p : outline) subject[0].push_back({p.x, p.y});
  const eng::PathsD clip{{{20.0, 40.0}, {21.0, 40.0}, {21.0, 41.0}, {20.0, 41.0}}};
  PolygonNs::ClipShapeCache subjectFacts, clipFacts;
  PolygonNs::ClipCounters counters;
  std::vector<Path> strips;
  for (const eng::PathD& path : PolygonNs::CulledBooleanOp(eng::ClipType::Difference, subject, subjectFacts, clip,
                                                           clipFacts, counters)) {
    Path& strip = strips.emplace_back();
    for (const eng::PointD& p : path) strip.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  }
  return strips;
}

// What one run showed over the measured part of the ground.
struct RunRecord {
  std::vector<float> alongSpeeds;  // one per step
  float worstNormalSpeed = 0.0f;   // of the velocity, off the ground's surface under the player
  float worstTiltDegrees = 0.0f;   // of any contact with the ground, from the ground's normal where it touches
  int exits = 0;                   // collision exits from the ground during the move
};

class GroundSeamsTest : public PlayerLevelTest, public ::testing::WithParamInterface<SeamCase> {
 protected:
  eng::PolygonCollider2D* MakeGround(const char* name, Vector2 at, const std::vector<Path>& paths) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->SetPosition(at);
    auto* collider = object->AddComponent<eng::PolygonCollider2D>();
    collider->SetPathCount(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) collider->SetPath(static_cast<int>(i), paths[i]);
    return collider;
  }

  // The angle between a contact's normal and the ground's at its point; next to a corner of the profile, the
  // nearer of the two sides'.
  static float TiltDegrees(const Path& profile, const eng::ContactPoint2D& contact, Vector2 groundAt) {
    const float x = contact.point.x - groundAt.x;
    float best = 180.0f;
    for (float probe : {x - 0.05f, x, x + 0.05f}) {
      const float cosine = std::clamp(Vector2::Dot(contact.normal, NormalAt(profile, probe)), -1.0f, 1.0f);
      best = std::min(best, std::acos(cosine) * Mathf::Rad2Deg);
    }
    return best;
  }

  // Drops the player onto the ground at `startX` (as a landing leaves it, sunk by Box2D's slop), lets it come to
  // rest, runs the move and records every step over the measured part of the ground.
  RunRecord Run(PlayerParts& p, physics_test::ContactRecorder& recorder, const eng::PolygonCollider2D& ground,
                Vector2 groundAt, float startX) {
    const Path profile = Profile(GetParam().shape, GetParam().rise);
    p.controller->SetInput(Vector2::zero());
    EXPECT_GT(FramesUntil([&] { return p.controller->CurrentState() != S::Dash; }, 60), 0) << "the last dash ends";
    p.object->transform()->SetPosition(groundAt + Vector2(startX, HeightAt(profile, startX)) +
                                       NormalAt(profile, startX) * (kRadius + 0.3f));
    p.rb->SetVelocity(Vector2::zero());
    const auto resting = [&] { return p.controller->CurrentState() == S::Idle && p.rb->velocity().magnitude() < 1e-3f; };
    EXPECT_GT(FramesUntil(resting, 200), 0) << "the player comes to rest";
    RunFrames(5);
    recorder.events.clear();

    int steps = 0;
    if (GetParam().move == Move::Walk) {
      p.controller->SetInput({1.0f, 0.0f});
      steps = 200;
    } else {
      p.controller->SetInput(AlongAt(profile, startX));
      p.controller->RequestDash();
      EXPECT_EQ(p.controller->CurrentState(), S::Dash);
      steps = 45;  // within the dash's second
    }
    RunRecord record;
    std::vector<eng::ContactPoint2D> contacts(16);
    for (int step = 0; step < steps; ++step) {
      RunFrames(1);
      const float x = p.rb->position().x - groundAt.x;
      if (x < kMeasureFrom || x > kMeasureTo) continue;
      const Vector2 v = p.rb->velocity();
      record.alongSpeeds.push_back(Vector2::Dot(v, AlongAt(profile, x)));
      record.worstNormalSpeed = std::max(record.worstNormalSpeed, std::abs(Vector2::Dot(v, NormalAt(profile, x))));
      const int count = p.rb->GetContacts(contacts.data(), static_cast<int>(contacts.size()));
      for (int i = 0; i < count; ++i) {
        const eng::ContactPoint2D& contact = contacts[static_cast<std::size_t>(i)];
        if (contact.collider != &ground) continue;
        record.worstTiltDegrees = std::max(record.worstTiltDegrees, TiltDegrees(profile, contact, groundAt));
      }
    }
    record.exits = recorder.Count("CollisionExit");
    p.controller->SetInput(Vector2::zero());
    return record;
  }
};

TEST_P(GroundSeamsTest, CrossingCutsFeelsLikeTheGroundWithFewPoints) {
  const SeamCase& c = GetParam();
  const Path profile = Profile(c.shape, c.rise);
  eng::PolygonCollider2D* reference = MakeGround("Reference", kReferenceAt, GroundPaths(Layout::Small, profile));
  eng::PolygonCollider2D* subject = MakeGround("Subject", kSubjectAt, GroundPaths(c.layout, profile));
  int subjectPoints = 0;
  for (int i = 0; i < subject->pathCount(); ++i) subjectPoints += static_cast<int>(subject->GetPath(i).size());
  ASSERT_LT(reference->GetPath(0).size(), eng::path_cells::kCelledPoints) << "the reference is one cell";
  ASSERT_GE(subjectPoints, static_cast<int>(eng::path_cells::kCelledPoints)) << "the subject is cut into cells";
  if (c.layout == Layout::Strips) {
    ASSERT_GT(subject->pathCount(), 30) << "the subject arrives in strips";
  }
  PlayerParts p = SpawnPlayer(kReferenceAt + Vector2(kStartX, 2.0f));
  auto* recorder = p.object->AddComponent<physics_test::ContactRecorder>();

  // A dash covers 0.32 a step and meets a join's corner only within 0.07 of it: dashes from starts spread over a
  // step reach every join from every side.
  std::vector<float> starts = {kStartX};
  if (c.move == Move::Dash) starts = {kStartX, kStartX + 0.064f, kStartX + 0.128f, kStartX + 0.192f, kStartX + 0.256f};
  RunRecord smooth, cut;
  float worstSpeedLoss = 0.0f;  // against the reference, step by step
  for (float start : starts) {
    const RunRecord one = Run(p, *recorder, *reference, kReferenceAt, start);
    const RunRecord other = Run(p, *recorder, *subject, kSubjectAt, start);
    ASSERT_GT(one.alongSpeeds.size(), 20u);
    EXPECT_EQ(other.alongSpeeds.size(), one.alongSpeeds.size()) << "the player covers as much ground";
    for (std::size_t i = 0; i < std::min(one.alongSpeeds.size(), other.alongSpeeds.size()); ++i) {
      if (one.alongSpeeds[i] > 0.5f) {
        worstSpeedLoss = std::max(worstSpeedLoss, 1.0f - other.alongSpeeds[i] / one.alongSpeeds[i]);
      }
    }
    smooth.worstNormalSpeed = std::max(smooth.worstNormalSpeed, one.worstNormalSpeed);
    smooth.worstTiltDegrees = std::max(smooth.worstTiltDegrees, one.worstTiltDegrees);
    cut.worstNormalSpeed = std::max(cut.worstNormalSpeed, other.worstNormalSpeed);
    cut.worstTiltDegrees = std::max(cut.worstTiltDegrees, other.worstTiltDegrees);
    EXPECT_EQ(other.exits, one.exits) << "the ground is left as often as the reference, from " << start;
  }

  if (c.shape == Shape::Straight) {
    // Straight ground is felt as straight, with few points or many.
    EXPECT_LT(smooth.worstNormalSpeed, 0.02f) << "the reference hops";
    EXPECT_LT(smooth.worstTiltDegrees, 0.1f) << "the reference touches with a tilted normal";
    EXPECT_LT(cut.worstNormalSpeed, 0.02f) << "the player hops at the cuts";
    EXPECT_LT(cut.worstTiltDegrees, 0.1f) << "a contact at the cuts tilts from the ground's normal";
  } else {
    // At the ramp's corners the player leaves the surface's line and meets them as the reference has them.
    EXPECT_LT(cut.worstNormalSpeed, smooth.worstNormalSpeed + 0.02f) << "the player hops at the cuts";
    EXPECT_LT(cut.worstTiltDegrees, smooth.worstTiltDegrees + 0.1f) << "a contact at the cuts tilts further";
  }
  EXPECT_LT(worstSpeedLoss, 0.01f) << "speed lost at a join";
}

const SeamCase kCases[] = {
    {"FlatLargeWalk", Layout::Large, Shape::Straight, 0.0f, Move::Walk},
    {"FlatLargeDash", Layout::Large, Shape::Straight, 0.0f, Move::Dash},
    {"FlatStripsWalk", Layout::Strips, Shape::Straight, 0.0f, Move::Walk},
    {"FlatStripsDash", Layout::Strips, Shape::Straight, 0.0f, Move::Dash},
    {"UpTenthLargeWalk", Layout::Large, Shape::Straight, 0.1f, Move::Walk},
    {"UpTenthLargeDash", Layout::Large, Shape::Straight, 0.1f, Move::Dash},
    {"UpTenthStripsWalk", Layout::Strips, Shape::Straight, 0.1f, Move::Walk},
    {"DownTenthLargeWalk", Layout::Large, Shape::Straight, -0.1f, Move::Walk},
    {"DownTenthStripsDash", Layout::Strips, Shape::Straight, -0.1f, Move::Dash},
    {"DownFifthStripsWalk", Layout::Strips, Shape::Straight, -0.2f, Move::Walk},
    {"UpFifthStripsDash", Layout::Strips, Shape::Straight, 0.2f, Move::Dash},
    {"DownFifthLargeDash", Layout::Large, Shape::Straight, -0.2f, Move::Dash},
    {"UpHalfLargeDash", Layout::Large, Shape::Straight, 0.5f, Move::Dash},
    {"DownHalfStripsDash", Layout::Strips, Shape::Straight, -0.5f, Move::Dash},
    {"RampLargeWalk", Layout::Large, Shape::Ramp, 0.1f, Move::Walk},
    {"RampStripsWalk", Layout::Strips, Shape::Ramp, 0.1f, Move::Walk},
    {"RampLargeDash", Layout::Large, Shape::Ramp, 0.1f, Move::Dash},
};

INSTANTIATE_TEST_SUITE_P(Grounds, GroundSeamsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SeamCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playertest

namespace playertest {
namespace {

// Where the player stands when the ground rises around it: away from the cell lines, or within its radius of one.
struct RiseCase {
  const char* name;
  float x;
};

void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.name; }

class GroundRisesTest : public PlayerLevelTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(GroundRisesTest, PushesThePlayerOutOnTop) {
  const Path flat = GroundOutline(TopPoints(Layout::Large), Profile(Shape::Straight, 0.0f));
  eng::GameObject* object = eng::GameObject::Create("Ground");
  object->transform()->SetPosition(kSubjectAt);
  auto* ground = object->AddComponent<eng::PolygonCollider2D>();
  ground->SetPoints(flat);
  const float x = GetParam().x;
  PlayerParts p = SpawnPlayer(kSubjectAt + Vector2(x, kRadius + 0.3f));
  ASSERT_GT(FramesUntil([&] { return p.controller->CurrentState() == S::Idle; }, 100), 0);
  RunFrames(10);

  // A plateau 0.8 high rises around the player, whose centre stood 0.5 over the old top: inside the new solid.
  constexpr float kPlateau = 0.8f;
  Path risen = flat;
  for (Vector2& point : risen) {
    if (point.y == 0.0f && std::abs(point.x - x) < 3.0f) point.y = kPlateau;
  }
  ground->SetPoints(risen);
  float lowest = p.rb->position().y - kSubjectAt.y;
  RunFrames(1);
  for (int i = 0; i < 50; ++i) {
    RunFrames(1);
    lowest = std::min(lowest, p.rb->position().y - kSubjectAt.y);
  }
  EXPECT_NEAR(p.rb->position().y - kSubjectAt.y, kPlateau + kRadius, 0.01f) << "it stands on the plateau";
  EXPECT_NEAR(p.rb->position().x - kSubjectAt.x, x, 0.01f) << "pushed straight up";
  EXPECT_GT(lowest, kRadius - 0.01f) << "it never sank";
}

INSTANTIATE_TEST_SUITE_P(Positions, GroundRisesTest,
                         ::testing::Values(RiseCase{"MidCell", 10.0f}, RiseCase{"BeforeCellLine", 11.9f},
                                           RiseCase{"OnCellLine", 12.0f}, RiseCase{"AfterCellLine", 12.1f}),
                         [](const ::testing::TestParamInfo<RiseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playertest
