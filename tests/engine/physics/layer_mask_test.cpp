/*
 * Exercises the table of layer names through static calls: lookup both ways, masks built from
 * names, and refused renames. Names and ignored layer pairs belong to the engine that is current,
 * so the last test nests a second Engine and checks that nothing passes between the two in either
 * direction.
 */
#include "engine/physics/layer_mask.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/physics2d.h"
#include "support/headless_fixture.h"

namespace {

using eng::LayerMask;

class LayerMaskTest : public testsupport::HeadlessTest {};

TEST_F(LayerMaskTest, BuiltInLayers) {
  struct Case {
    int layer;
    const char* name;
  };
  const Case cases[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
  }
  // Layer 3 is in range but unnamed, while 32 and -1 lie outside 0 to 31; all three give an empty
  // name.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(eng::Physics2D::DefaultRaycastLayers & LayerMask::GetMask({"Ignore Raycast"}), 0);
  // The AND above shows that bit 2 is clear in the default mask; this OR shows that it is the sole
  // bit missing.
  EXPECT_EQ(eng::Physics2D::DefaultRaycastLayers | LayerMask::GetMask({"Ignore Raycast"}), eng::Physics2D::AllLayers);
}

TEST_F(LayerMaskTest, NamedLayersAndMasks) {
  LayerMask::SetLayerName(8, "Ground");
  LayerMask::SetLayerName(31, "Light");
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
  // An unknown name adds no bit, so the result is 256 | 1 = 257.
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Default", "Unknown"}), (1 << 8) | 1);
  // Layer 31 lands on the sign bit of an int, hence the unsigned comparison.
  EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask({"Light"})), 1u << 31);
  LayerMask mask = LayerMask::GetMask({"Ground"});
  EXPECT_EQ(static_cast<int>(mask), 1 << 8);

  LayerMask::SetLayerName(0, "Renamed");
  LayerMask::SetLayerName(40, "Out");
  // One error for each refused call: layer 0 has a built-in name and 40 is out of range.
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

TEST_F(LayerMaskTest, EachEngineHasItsOwnLayers) {
  LayerMask::SetLayerName(8, "Ground");
  eng::Physics2D::IgnoreLayerCollision(0, 8);
  {
    // Constructing it makes it current; leaving the block brings the outer engine's tables back.
    eng::Engine inner;
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(0, 8));
    LayerMask::SetLayerName(9, "Water2");
  }
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Water2"), -1);
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(0, 8));
}

}  // namespace
