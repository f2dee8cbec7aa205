/*
 * Checks the tween animation component as prefabs use it: loading its fields and completion calls
 * from JSON, cloning, dumping, and stopping when its target or its own object goes away. Tests
 * mostly build an object from prefab text, play or seek its animation, advance quarter-second
 * frames, and then read a Fader's values and the log of rung bells. The component and method names
 * must be registered before a prefab that mentions them is built, which SetUp takes care of.
 */
#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/method_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "engine/tween/tween_system.h"
#include "support/headless_fixture.h"
#include "tween_probe.h"

namespace {

using eng::GameObject;
using eng::TweenAnimation;
using tweentest::Fader;

// Bells made by the prefab loader write here, where a test can read the result without finding the
// component. It outlives a single test, so SetUp clears it.
std::vector<std::string> rung;

class Bell : public eng::Behaviour {
 public:
  // Bell has no fields to load, so the visitor is handed nothing.
  template <class V>
  void Visit(V&) {}
  void Ring(std::string text) { rung.push_back(std::move(text)); }
};

class TweenAnimationTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    frameTime = 0.25f;
    rung.clear();
    eng::ComponentRegistry::Register<Fader>("TweenTestFader");
    eng::ComponentRegistry::Register<Bell>("TweenTestBell");
    // This is the name that the "method" entry of a prefab's completion call looks up.
    eng::MethodRegistry::Register<Bell>("Ring", &Bell::Ring);
  }
  // The text is parsed from memory; the path serves as the label that starts the error messages.
  // The prefab is kept in a member, so it lives on after the call, until another Build in the same
  // test replaces it.
  GameObject* Build(const std::string& text) {
    prefab_ = eng::PrefabAsset::Parse(text, "ui/fade.json");
    return eng::Instantiate(*prefab_);
  }
  std::unique_ptr<eng::PrefabAsset> prefab_;
};

// An overlay whose animation fades a child's image in and rings a bell when it is black.
constexpr const char* kOverlay = R"({
  "id": 1, "name": "overlay",
  "components": [
    {"type": "TweenAnimation", "target": "#2:TweenTestFader", "property": "Alpha", "from": 0, "to": 1,
     "duration": 0.5, "delay": 0.25, "ease": "Linear", "unscaled": true,
     "onComplete": [{"target": "#1:TweenTestBell", "method": "Ring", "arg": {"string": "black"}}]},
    {"type": "TweenTestBell"}],
  "children": [{"id": 2, "name": "image", "components": [{"type": "TweenTestFader", "alpha": 0}]}]
})";

// Follows one prefab from its JSON fields through playing to the dump, so the text of kOverlay and
// the values checked here must change together.
TEST_F(TweenAnimationTest, PrefabSetsEveryFieldAndItsCallsFireAtTheEnd) {
  GameObject* overlay = Build(kOverlay);
  auto* animation = overlay->GetComponent<TweenAnimation>();
  auto* image = overlay->transform()->GetChild(0)->gameObject()->GetComponent<Fader>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->target.get(), image);
  EXPECT_EQ(animation->property, eng::TweenProperty::Alpha);
  EXPECT_FLOAT_EQ(animation->duration, 0.5f);
  EXPECT_FLOAT_EQ(animation->delay, 0.25f);
  EXPECT_EQ(animation->ease, eng::Ease::Linear);
  EXPECT_TRUE(animation->unscaled);

  // At time scale zero only an unscaled tween moves, so the run below also proves that the loaded
  // flag takes effect.
  eng::Time::SetTimeScale(0.0f);
  animation->PlayForward();
  // Two frames make 0.5 seconds: 0.25 go to the delay and 0.25 to a run of 0.5, which puts alpha
  // half way. The third frame reaches the end and rings the bell.
  RunFrames(2);
  EXPECT_FLOAT_EQ(image->alpha, 0.5f) << "a quarter second of delay, then a quarter of the run";
  EXPECT_TRUE(rung.empty());
  RunFrames(1);
  EXPECT_EQ(rung, (std::vector<std::string>{"black"}));

  // Component 0 is the animation. Single numbers come back as plain numbers, not one-element
  // arrays, and enums come back as names.
  const nlohmann::json dumped = eng::DumpPrefab(overlay)["components"][0];
  EXPECT_EQ(dumped["from"], 0);
  EXPECT_EQ(dumped["to"], 1);
  EXPECT_EQ(dumped["ease"], "Linear");
  EXPECT_EQ(dumped["property"], "Alpha");
}

// The clone's target must point at the clone's own child. Seeking to 0.25 of a 0.5 second run
// gives the copy an alpha of 0.5, while the original stays at 0. The delay is not part of the
// position.
TEST_F(TweenAnimationTest, CloneAnimatesItsOwnCopyOfTheTarget) {
  GameObject* overlay = Build(kOverlay);
  GameObject* copy = eng::Instantiate(overlay);
  auto* copiedImage = copy->transform()->GetChild(0)->gameObject()->GetComponent<Fader>();
  copy->GetComponent<TweenAnimation>()->Goto(0.25f, false);
  EXPECT_FLOAT_EQ(copiedImage->alpha, 0.5f);
  EXPECT_FLOAT_EQ(overlay->transform()->GetChild(0)->gameObject()->GetComponent<Fader>()->alpha, 0.0f);
}

// The first target names an object, not a component, so the animation has to find a component
// there that offers Color. The second has no target and moves the slider itself.
TEST_F(TweenAnimationTest, ColourAndPositionValuesLoadFromArrays) {
  GameObject* root = Build(R"({
    "id": 1, "name": "panel", "components": [{"type": "TweenTestFader"}],
    "children": [{"id": 2, "name": "slider", "position": [9, 9, 9], "components": [
      {"type": "TweenAnimation", "target": "#1", "property": "Color", "from": [0, 0, 0, 0], "to": [0, 0, 0, 1],
       "ease": "Linear"},
      {"type": "TweenAnimation", "property": "LocalPosition", "from": [0, 0], "to": [4, 8], "ease": "Linear"}]}]
  })");
  const std::vector<TweenAnimation*> animations =
      root->transform()->GetChild(0)->gameObject()->GetComponents<TweenAnimation>();
  ASSERT_EQ(animations.size(), 2u);
  animations[0]->Goto(0.5f, false);
  // No duration is given in the prefab; a quarter of the way to (4, 8) is (1, 2), which fits a
  // default of one second. The two-number arrays leave z at 0, replacing the 9 it started with.
  animations[1]->Goto(0.25f, false);
  EXPECT_EQ(root->GetComponent<Fader>()->color, eng::Color(0, 0, 0, 0.5f))
      << "a target object's component that has the property";
  EXPECT_EQ(animations[1]->transform()->localPosition(), eng::Vector3(1, 2, 0)) << "no target: its own transform";
}

// The value is raw JSON pasted into the prefab text, so a string case must carry its own quotes.
// The message is compared whole, including the path to the field.
struct BadValueCase {
  std::string name;
  const char* value;
  const char* message;
};

class TweenAnimationBadValue : public TweenAnimationTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(TweenAnimationBadValue, IsAClearAssetError) {
  const std::string text =
      std::string(R"({"components": [{"type": "TweenAnimation", "to": )") + GetParam().value + "}]}";
  // A plain try block is used because the message is checked as well as the type. An exception of
  // another type is not caught here and fails the test.
  try {
    Build(text);
    FAIL() << "loaded";
  } catch (const eng::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Zero and five numbers lie just outside the accepted range of one to four; for a string, the
// message reports the type instead of a length.
INSTANTIATE_TEST_SUITE_P(
    Values, TweenAnimationBadValue,
    ::testing::Values(
        BadValueCase{"FiveNumbers", "[1, 2, 3, 4, 5]",
                     "ui/fade.json: components[0].to: expected a number or an array of 1 to 4 numbers, got an array "
                     "of 5"},
        BadValueCase{"Empty", "[]",
                     "ui/fade.json: components[0].to: expected a number or an array of 1 to 4 numbers, got an array "
                     "of 0"},
        BadValueCase{"Text", "\"one\"",
                     "ui/fade.json: components[0].to: expected a number or an array of 1 to 4 numbers, got string"}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return info.param.name; });

TEST_F(TweenAnimationTest, TargetDestroyedMidTweenStopsSilently) {
  GameObject* overlay = Build(kOverlay);
  auto* animation = overlay->GetComponent<TweenAnimation>();
  // Lengthened so that the tween is still running after one frame; the 12 frames further down last
  // three seconds, enough for a living tween to finish and ring.
  animation->duration = 2.0f;
  animation->Goto(0.0f, true);
  RunFrames(1);
  world().DestroyImmediate(overlay->transform()->GetChild(0)->gameObject());
  RunFrames(12);
  // Starting again after the target is gone must also do nothing: no error, no bell and no tween
  // left in the system.
  animation->PlayForward();
  animation->Restart();
  RunFrames(12);
  EXPECT_TRUE(rung.empty());
  EXPECT_FLOAT_EQ(animation->duration, 2.0f) << "the duration is still readable";
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(eng::TweenSystem::Current().activeCount(), 0u);
}

// Covers the opposite case to a lost target: the animated object stays, and the animation itself
// is destroyed.
TEST_F(TweenAnimationTest, DestroyedWithItsObjectMidTweenItNeitherWritesNorCalls) {
  GameObject* overlay = Build(kOverlay);
  GameObject* image = overlay->transform()->GetChild(0)->gameObject();
  image->transform()->SetParent(nullptr);  // the image outlives the overlay
  auto* animation = overlay->GetComponent<TweenAnimation>();
  animation->duration = 2.0f;
  animation->Goto(0.0f, true);
  RunFrames(1);
  // One frame of 0.25 in a run of 2 seconds gives 0.125, so starting through Goto does not wait
  // for the prefab's delay.
  EXPECT_FLOAT_EQ(image->GetComponent<Fader>()->alpha, 0.125f);
  // Destroy waits until the end of the frame, unlike DestroyImmediate, so one more step is written
  // and alpha reaches 0.25.
  world().Destroy(overlay);
  RunFrames(12);
  EXPECT_FLOAT_EQ(image->GetComponent<Fader>()->alpha, 0.25f)
      << "it plays on until the end of the frame it was destroyed in, then stops";
  EXPECT_TRUE(rung.empty());
  EXPECT_EQ(eng::TweenSystem::Current().activeCount(), 0u);
}

// The object has no component that offers Alpha, the property used when none is set. Playing twice
// must still log a single error, which the exact list comparison checks.
TEST_F(TweenAnimationTest, TargetWithoutThePropertyIsLoggedOnceAndPlaysNothing) {
  GameObject* root = GameObject::Create("plain");
  auto* animation = root->AddComponent<TweenAnimation>();
  animation->PlayForward();
  animation->PlayForward();
  RunFrames(2);
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"plain (TweenAnimation): plain (TweenAnimation) cannot animate Alpha"}));
}

}  // namespace
