/*
 * Checks that a curve written inline in prefab JSON loads into a component field, is copied when
 * the object is cloned, and is reported by field name when malformed.
 */
#include <gtest/gtest.h>

#include "engine/core/animation_curve.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "support/headless_fixture.h"

namespace {

class Jumper : public eng::Behaviour {
 public:
  eng::AnimationCurve jumpCurve;
  template <class V>
  void Visit(V& v) {
    v("jumpCurve", jumpCurve);
  }
};

class CurveFieldTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    eng::ComponentRegistry::Register<Jumper>("Jumper");
  }
};

TEST_F(CurveFieldTest, CurvesLoadFromScenesAndSurviveCloning) {
  // The keys (0, 0) and (1, 1) have tangents of 1, equal to the slope between them, so the curve
  // is a straight line and gives 0.5 at 0.5.
  auto prefab = eng::PrefabAsset::Parse(
      R"({"id": 1, "components": [{"type": "Jumper", "jumpCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}]})",
      "prefabs/jumper.json");
  eng::GameObject* object = eng::Instantiate(*prefab);
  EXPECT_FLOAT_EQ(object->GetComponent<Jumper>()->jumpCurve.Evaluate(0.5f), 0.5f);
  eng::GameObject* copy = eng::Instantiate(object);
  EXPECT_FLOAT_EQ(copy->GetComponent<Jumper>()->jumpCurve.Evaluate(2.0f), 1.0f) << "clamped after the last key";
}

TEST_F(CurveFieldTest, MalformedCurveNamesTheField) {
  try {
    // The only key has one number where four are needed. Both parsing and instantiating sit inside
    // the try, so either may raise the error.
    auto prefab = eng::PrefabAsset::Parse(
        R"({"id": 1, "components": [{"type": "Jumper", "jumpCurve": {"keys": [[0]]}}]})", "prefabs/jumper.json");
    eng::Instantiate(*prefab);
    FAIL() << "expected an error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("jumpCurve"), std::string::npos) << e.what();
  }
}

}  // namespace
