/*
 * Checks how the player's contact sensor turns physics contacts into directions, normals and
 * events. The level tests spawn a player, adjusting the sensor during setup where needed, and run
 * frames so that physics produces contacts for the sensor to read. An event log attached to the
 * sensor records both relayed collisions and direction changes, and Take empties it so that the
 * next reading holds only newer events. A log sees nothing from before it was attached, so it is
 * created ahead of the frames under test. The sector rule behind the directions is tested on its
 * own, without a level.
 */
#include "player/player_detecter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "player/detecter_event_log.h"
#include "player/player_level.h"

namespace playertest {
namespace {

using eng::Vector2;
using Events = std::vector<std::string>;

// The shared level is enough here; tests end a contact by disabling its ground or wall collider.
class PlayerDetecterTest : public PlayerLevelTest {};

// The tolerance applies to x and y separately, not to the distance between the two vectors.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
}

TEST_F(PlayerDetecterTest, RestingOnGroundEntersDownOnceThenStays) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  DetecterEventLog log(p.detecter);

  RunFrames(1);
  // The order is part of the expectation: the collision is relayed first, then the sensor's update
  // raises Enter, and Stay follows in that same update rather than one frame later.
  EXPECT_EQ(log.Take(), (Events{"ContactEnter:Ground", "Enter:Down", "Stay:Down"}));
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    EXPECT_EQ(log.Take(), (Events{"Stay:Down"})) << "frame " << frame;
  }
  EXPECT_TRUE(p.detecter->HasDir(ContactDir::Down));
  EXPECT_FALSE(p.detecter->HasDir(ContactDir::Up));
  ExpectNear(p.detecter->AverageNormal(), {0.0f, 1.0f});
  ExpectNear(p.detecter->GetContactDir(ContactDir::Down), {0.0f, 1.0f});
  EXPECT_FALSE(p.detecter->HasHorizontalForce());
  EXPECT_TRUE(Errors().empty());
}

// A contact lost by the physics engine still counts for four more updates; the fifth drops it.
TEST_F(PlayerDetecterTest, LostGroundContactLingersForFourUpdates) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  // Settling first puts the Enter events in the past, so the log starts with a player already
  // standing.
  RunFrames(10);
  DetecterEventLog log(p.detecter);

  ground->SetEnabled(false);
  std::vector<int> contacts;
  std::vector<Events> events;
  std::vector<bool> down;
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames(1);
    // The physics engine's own count is recorded beside the events, so the test finds out in which
    // frame the contact was lost instead of assuming it.
    contacts.push_back(p.rb->contactCount());
    Events raised = log.Take();
    // Relayed collisions start with "Contact" and are dropped, leaving only the direction events.
    // rfind with position 0 matches only at the very start of the string.
    std::erase_if(raised, [](const std::string& e) { return e.rfind("Contact", 0) == 0; });
    events.push_back(raised);
    down.push_back(p.detecter->HasDir(ContactDir::Down));
  }
  ASSERT_EQ(contacts.back(), 0);
  // If no recorded frame had a contact, this stays -1: frames 0 to 3 must then raise Stay, frame 4
  // raises Exit and frame 5 nothing.
  int lastSeen = -1;  // the frame before the collider went
  for (int frame = 0; frame < 10; ++frame) {
    if (contacts[static_cast<std::size_t>(frame)] > 0) lastSeen = frame;
  }
  ASSERT_LE(lastSeen, 4);
  for (int frame = lastSeen + 1; frame <= lastSeen + 4; ++frame) {
    EXPECT_EQ(events[static_cast<std::size_t>(frame)], (Events{"Stay:Down"})) << "frame " << frame;
    EXPECT_TRUE(down[static_cast<std::size_t>(frame)]) << "frame " << frame;
  }
  EXPECT_EQ(events[static_cast<std::size_t>(lastSeen + 5)], (Events{"Exit:Down"}));
  EXPECT_FALSE(down[static_cast<std::size_t>(lastSeen + 5)]);
  EXPECT_TRUE(events[static_cast<std::size_t>(lastSeen + 6)].empty());
  EXPECT_TRUE(p.detecter->calculateData().empty());
}

TEST_F(PlayerDetecterTest, IgnoredLayerIsInvisibleToSensorAndRelay) {
  constexpr int kIgnoredLayer = 8;
  eng::GameObject* platform = eng::GameObject::Create("IgnoredPlatform");
  platform->SetLayer(kIgnoredLayer);
  platform->transform()->SetPosition(Vector2{15.0f, 0.5f});
  platform->AddComponent<eng::BoxCollider2D>()->SetSize({2.0f, 1.0f});  // top at y = 1

  // The mask holds one bit per layer, so layer 8 is 1 << 8 = 256.
  PlayerParts ignoring = SpawnPlayer({15.0f, 1.5f}, [](PlayerParts& p) { p.detecter->ignoreLayer = 1 << kIgnoredLayer; });
  // The second player has the same mask but stands on the ordinary ground, which shows that the
  // mask filters by layer and does not silence the sensor altogether.
  PlayerParts seeing = SpawnPlayer({-15.0f, kStandY}, [](PlayerParts& p) { p.detecter->ignoreLayer = 1 << kIgnoredLayer; });
  DetecterEventLog ignoringLog(ignoring.detecter);
  DetecterEventLog seeingLog(seeing.detecter);

  RunFrames(20);
  // Without this check the empty log could simply mean that the player had missed the platform.
  EXPECT_GT(ignoring.rb->contactCount(), 0) << "the body does rest on the platform";
  EXPECT_NEAR(ignoring.rb->position().y, 1.5f, 0.05f);
  EXPECT_TRUE(ignoringLog.events.empty());
  EXPECT_FALSE(ignoring.detecter->HasDir(ContactDir::Down));
  EXPECT_EQ(ignoring.detecter->AverageNormal(), Vector2::zero());
  EXPECT_TRUE(ignoring.detecter->calculateData().empty());

  ASSERT_FALSE(seeingLog.events.empty());
  EXPECT_EQ(seeingLog.events.front(), "ContactEnter:Ground");
  EXPECT_TRUE(seeing.detecter->HasDir(ContactDir::Down));

  // The end of a contact is relayed separately from its beginning, so it has to be filtered as
  // well.
  platform->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
  RunFrames(2);
  for (const std::string& e : ignoringLog.events) EXPECT_NE(e, "ContactExit:IgnoredPlatform");
}

TEST_F(PlayerDetecterTest, WallAndGroundSortIntoTheirDirectionsAndRelayCollisions) {
  // With its centre one radius from the wall's face, the player touches wall and ground together.
  PlayerParts p = SpawnPlayer({kWallFaceX - kRadius, kStandY});
  DetecterEventLog log(p.detecter);
  RunFrames(3);

  EXPECT_TRUE(p.detecter->HasDir(ContactDir::Down));
  EXPECT_TRUE(p.detecter->HasDir(ContactDir::Right)) << "the wall is on the player's right";
  EXPECT_FALSE(p.detecter->HasDir(ContactDir::Left));
  // The normals (-1, 0) and (0, 1) add up to (-1, 1). A direction's own value is the surface
  // normal, which points away from the surface, so Right yields (-1, 0).
  ExpectNear(p.detecter->AverageNormal(), Vector2{-1.0f, 1.0f}.normalized());
  ExpectNear(p.detecter->GetContactDir(ContactDir::Right), {-1.0f, 0.0f});
  EXPECT_TRUE(p.detecter->HasHorizontalForce());
  // Searching the log keeps the test independent of the order in which wall and ground are
  // reported.
  EXPECT_NE(std::find(log.events.begin(), log.events.end(), "ContactEnter:Wall"), log.events.end());
  EXPECT_NE(std::find(log.events.begin(), log.events.end(), "ContactEnter:Ground"), log.events.end());
  EXPECT_NE(std::find(log.events.begin(), log.events.end(), "Enter:Right"), log.events.end());

  // Emptying the log here leaves only the events of the single frame after the wall is gone.
  log.Take();
  wall->SetEnabled(false);
  RunFrames(1);
  const Events afterRemoval = log.Take();
  EXPECT_NE(std::find(afterRemoval.begin(), afterRemoval.end(), "ContactExit:Wall"), afterRemoval.end());
  EXPECT_NE(std::find(afterRemoval.begin(), afterRemoval.end(), "Stay:Right"), afterRemoval.end())
      << "the remembered wall contact still counts";
}

// Pressed into the corner between flat ground and a slope whose normal is (0.6, 0.8).
TEST_F(PlayerDetecterTest, TwoGroundNormalsAverage) {
  // The slope's top face runs from (20, 0) up to the left; the box is turned so that face's normal is (0.6, 0.8).
  eng::GameObject* wedge = eng::GameObject::Create("Wedge");
  // From the centre, half the height along the normal leads to (17.4, 1.8), and half the length
  // down the slope, 3 * (0.8, -0.6), leads to (19.8, 0), the low end of the top face.
  wedge->transform()->SetPosition(Vector2{16.8f, 1.0f});
  wedge->transform()->SetEulerAngles({0.0f, 0.0f, -36.869898f});
  wedge->AddComponent<eng::BoxCollider2D>()->SetSize({6.0f, 2.0f});

  PlayerParts p = SpawnPlayer({20.3f, 0.8f});
  p.controller->SetInput({-1.0f, 0.0f});  // walks into the corner; too weak to climb the slope
  RunFrames(100);

  // The averages below hold only if ground and slope are both touched, each by one contact.
  ASSERT_EQ(p.rb->contactCount(), 2);
  // (0, 1) and (0.6, 0.8) sum to (0.6, 1.8). AverageNormal has length 1, about (0.316, 0.949),
  // while GetContactDir gives the plain mean (0.3, 0.9), which is shorter.
  ExpectNear(p.detecter->AverageNormal(), Vector2{0.6f, 1.8f}.normalized());
  ExpectNear(p.detecter->GetContactDir(ContactDir::Down), {0.3f, 0.9f});
  EXPECT_FALSE(p.detecter->HasDir(ContactDir::Left)) << "(0.6, 0.8) is above the diagonal bound";
}

TEST_F(PlayerDetecterTest, NothingTouchedMeansNoDirectionsAndNoNormal) {
  PlayerParts p = SpawnPlayer({0.0f, 20.0f});
  EXPECT_EQ(p.detecter->AverageNormal(), Vector2::zero()) << "the update on enable already ran";
  EXPECT_FALSE(p.detecter->HasDir(ContactDir::Down));
  RunFrames(2);
  for (ContactDir dir : {ContactDir::Up, ContactDir::Down, ContactDir::Left, ContactDir::Right}) {
    EXPECT_FALSE(p.detecter->HasDir(dir));
    // A direction without contacts yields the zero vector, which no real surface normal can equal.
    EXPECT_EQ(p.detecter->GetContactDir(dir), Vector2::zero());
  }
  EXPECT_EQ(p.detecter->AverageNormal(), Vector2::zero());
  EXPECT_FALSE(p.detecter->HasHorizontalForce());
}

TEST_F(PlayerDetecterTest, DirectionWithoutSectorFailsLoudlyForHasDirOnly) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY}, [](PlayerParts& parts) {
    // The bounds enclose the normal (0, 1), not the way down: a surface below the player pushes
    // up, and that is what makes it Down.
    parts.detecter->dirConfigs = {{ContactDir::Down, {-1.0f, 1.0f}, {1.0f, 1.0f}}};
  });
  RunFrames(2);
  EXPECT_TRUE(p.detecter->HasDir(ContactDir::Down));
  EXPECT_THROW((void)p.detecter->HasDir(ContactDir::Left), std::out_of_range);
  // Zero is also the answer for a direction that is merely untouched, so only HasDir reveals a
  // missing sector.
  EXPECT_EQ(p.detecter->GetContactDir(ContactDir::Left), Vector2::zero());
}

TEST_F(PlayerDetecterTest, FootPosUsesTheCirclesOwnRadius) {
  PlayerParts p = SpawnPlayer({2.0f, 3.0f}, [](PlayerParts& parts) {
    parts.object->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    parts.rb->SetGravityScale(0.0f);
  });
  // The circle's own radius of 0.5 gives 3 - 0.5 = 2.5; a radius scaled by 2 would give 2.
  ExpectNear(p.detecter->FootPos(), {2.0f, 2.5f}, 1e-6f);
}

// The vector a is tested against the bounds v1 and v2, whose order must not matter.
struct SectorCase {
  const char* name;
  Vector2 a, v1, v2;
  bool between;
};

TEST(PlayerDetecterSector, OpenRegionOnTheNarrowSide) {
  // The bounds (-1, 1) and (1, 1) are 90 degrees apart, so (0, -1) falls in the other 270 degrees
  // and is outside. (2, 2) lies exactly along a bound, which does not belong to the region. Bounds
  // 180 degrees apart have no narrow side, so nothing lies between them.
  const SectorCase cases[] = {
      {"inside", {0, 1}, {-1, 1}, {1, 1}, true},
      {"inside, bounds swapped", {0, 1}, {1, 1}, {-1, 1}, true},
      {"lengths do not matter", {0, 5}, {-0.1f, 0.1f}, {3, 3}, true},
      {"along v1", {-1, 1}, {-1, 1}, {1, 1}, false},
      {"along v2", {2, 2}, {-1, 1}, {1, 1}, false},
      {"reflex side", {0, -1}, {-1, 1}, {1, 1}, false},
      {"outside", {1, 0}, {-1, 1}, {1, 1}, false},
      {"opposite bounds make no sector", {0, 1}, {1, 0}, {-1, 0}, false},
      {"parallel bounds make no sector", {1, 0.001f}, {1, 0}, {2, 0}, false},
  };
  for (const SectorCase& c : cases) {
    EXPECT_EQ(PlayerDetecter::IsVectorBetween(c.a, c.v1, c.v2), c.between) << c.name;
  }
}

}  // namespace
}  // namespace playertest
