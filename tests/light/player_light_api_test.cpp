// Aiming, dropping and recalling the light, and its registration with the polygon manager.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/math/mathf.h"
#include "light/light_scene.h"
#include "light/polygon_manager.h"
#include "light/polygon_util.h"

namespace {

using eng::Vector2;
using lighttest::LightSceneTest;
using lighttest::MakeLight;

// Drives a light through its public calls and checks its aim, its place in the transform tree and
// its entry in the polygon manager's group. SetDir, RotateDir and Reposition change the aim, while
// SetDrop moves the cast's origin between the player and the light itself. Enable and Disable own
// the registration, which the component's enabled switch does not touch.
class PlayerLightApi : public LightSceneTest {
 protected:
  std::size_t Registrations(const std::string& key) {
    PolygonNs::GamePolygonGroup* group = nullptr;
    return PolygonNs::PolygonManager::Instance()->TryGetGroup(key, group) ? group->datas.size() : 0;
  }
};

// Unit vector at an angle in degrees, counted counter-clockwise from +x.
Vector2 Degrees(float angle) {
  return {eng::Mathf::Cos(angle * eng::Mathf::Deg2Rad), eng::Mathf::Sin(angle * eng::Mathf::Deg2Rad)};
}

TEST_F(PlayerLightApi, SetDirNormalisesAndDropsTinyDirections) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  // (3, 4) has length 5, so the stored direction is (0.6, 0.8).
  light->SetDir({3, 4}, false);
  EXPECT_EQ(light->lightDir, Vector2(0.6f, 0.8f));
  EXPECT_FALSE(light->aimRight);
  light->SetDir({1e-6f, 0}, true);
  // Normalising (1e-6, 0) would give (1, 0); the exact comparison asks for a true zero, while the
  // aim flag is still taken over.
  EXPECT_TRUE(light->lightDir.ExactlyEquals(Vector2::zero()));
  EXPECT_TRUE(light->aimRight);
}

// The right flag adds the angle and the left flag subtracts it, so 180 degrees with the left flag
// and 30 becomes 150. The turn stops at up for a positive angle and at down for a negative one: 80
// plus 30 would pass 90 and ends there.
TEST_F(PlayerLightApi, RotateDirTurnsTowardUpOrDownOnTheSideTheAimFlagPicks) {
  struct Case {
    const char* name;
    bool aimRight;
    Vector2 from;
    float angle;
    Vector2 expected;
  };
  const Case cases[] = {
      {"right, up: counter-clockwise", true, Degrees(0), 30, Degrees(30)},
      {"left, up: clockwise", false, Degrees(180), 30, Degrees(150)},
      {"right, down: clockwise", true, Degrees(0), -30, Degrees(-30)},
      {"left, down: counter-clockwise", false, Degrees(180), -30, Degrees(210)},
      {"less than the angle left: ends on up", true, Degrees(80), 30, Vector2(0, 1)},
      {"less than the angle left: ends on down", false, Degrees(260), -30, Vector2(0, -1)},
      // The side comes from the flag alone: aiming left with the right flag, "up" turns away from up.
      {"flag and aim disagree", true, Degrees(180), 30, Degrees(210)},
      {"zero turns nothing", true, Degrees(40), 0, Degrees(40)},
      {"the length stays", true, 2.0f * Degrees(0), 30, 2.0f * Degrees(30)},
  };
  for (const Case& c : cases) {
    PlayerLight* light = MakeLight({0, 0}, {1, 0});
    light->aimRight = c.aimRight;
    // Written straight to the field because SetDir would normalise it, and one case needs a
    // direction of length 2.
    light->lightDir = c.from;
    light->RotateDir(c.angle);
    EXPECT_NEAR(light->lightDir.x, c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(light->lightDir.y, c.expected.y, 1e-5f) << c.name;
  }
}

TEST_F(PlayerLightApi, RepositionMovesTheLightAndTakesTheDirectionAsGiven) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  light->Reposition(eng::Vector3(4, 5, 0), {0, 3}, false);
  EXPECT_EQ(light->transform()->position(), eng::Vector3(4, 5, 0));
  EXPECT_TRUE(light->lightDir.ExactlyEquals(Vector2(0, 3))) << "not normalised";
  EXPECT_FALSE(light->aimRight);
}

TEST_F(PlayerLightApi, ADroppedLightCastsFromWhereItWasLeft) {
  PlayerLight* light = MakeLight({1, 1}, {1, 0});
  eng::Transform* player = light->traceTarget.get();
  light->SetDrop(true);
  EXPECT_TRUE(light->IsDropped());
  EXPECT_EQ(light->transform()->parent(), nullptr);
  EXPECT_EQ(light->transform()->position(), eng::Vector3(1, 1, 0));
  EXPECT_EQ(light->GetTarget(), light->transform());

  player->SetPosition(eng::Vector3(20, 0, 0));
  const eng::PathD& fan = light->GetInputPolygons().at(0);
  // The near points of a fan lie 0.4 from its origin, so the first one shows which position the
  // cast used.
  EXPECT_NEAR(lighttest::Distance(fan[0], {1, 1}), 0.4, 1e-5) << "the origin stays with the dropped light";

  light->SetDrop(false);
  EXPECT_FALSE(light->IsDropped());
  EXPECT_EQ(light->transform()->parent(), player);
  EXPECT_EQ(light->transform()->localPosition(), eng::Vector3(0, 0, 0));
  EXPECT_EQ(light->GetTarget(), player);
  // Recalled, the light casts from the player's present place, (20, 0), and no longer from (1, 1).
  EXPECT_NEAR(lighttest::Distance(light->GetInputPolygons().at(0)[0], {20, 0}), 0.4, 1e-5);
}

TEST_F(PlayerLightApi, EnableRegistersAndDisableRecallsAndUnregisters) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0}, "beam");
  light->Enable({0, 2}, false);
  EXPECT_EQ(light->lightDir, Vector2(0, 1));
  EXPECT_FALSE(light->aimRight);
  EXPECT_EQ(Registrations("beam"), 1u);

  // Dropped first, so that Disable has something to recall as well as an entry to remove.
  light->SetDrop(true);
  light->Disable();
  EXPECT_FALSE(light->IsDropped());
  EXPECT_EQ(light->transform()->parent(), light->traceTarget.get());
  EXPECT_EQ(Registrations("beam"), 0u);
  EXPECT_TRUE(Errors().empty());
}

// SetEnabled(false) is not Disable: the owner stays in its group, and the pass of the next frame
// still asks it for polygons.
TEST_F(PlayerLightApi, TheComponentsOwnSwitchLeavesTheRegistrationAlone) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0}, "beam");
  light->Enable();
  light->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(Registrations("beam"), 1u);
  PolygonNs::GamePolygonGroup* group = nullptr;
  ASSERT_TRUE(PolygonNs::PolygonManager::Instance()->TryGetGroup("beam", group));
  EXPECT_EQ(group->cacheData.size(), 1u) << "still cast every frame";
  light->SetEnabled(true);
  // Switching back on must not register the light a second time.
  EXPECT_EQ(Registrations("beam"), 1u);
}

}  // namespace
