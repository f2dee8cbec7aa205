// UI elements placed over world objects: once, or every frame while traced.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "ui/manager/ui_manager.h"
#include "ui/ui_test_support.h"

namespace uitest {
namespace {

using eng::Vector3;

// An 800 x 600 screen seen by the main camera at the origin (orthographic size 5: 60 pixels per world unit), so a
// world point (x, y) lies at (60 x, 60 y) from the screen's centre, which is FreeParent's origin.
class UITraceTest : public UITest {
 protected:
  // The screen size is set before BringUp, so the UI comes up at the size the expected positions
  // are worked out for. Both elements hang under FreeParent, which makes their local positions
  // offsets from the screen's centre.
  void SetUp() override {
    UITest::SetUp();
    eng::Screen::SetSize(800, 600);
    ASSERT_NO_FATAL_FAILURE(BringUp());
    target = eng::GameObject::Create("target");
    element = eng::CreateUIObject("marker", ui().UICanvas->FreeParent());
    other = eng::CreateUIObject("other", ui().UICanvas->FreeParent());
    RunFrames(1);
  }
  void MoveTarget(float x, float y) { target->transform()->SetPosition(Vector3(x, y, 0)); }
  // The tolerance allows for float rounding on the way from world to screen to local space. The z
  // value must stay 0, so the element remains in its parent's plane.
  static void ExpectAt(const eng::RectTransform* rect, float x, float y) {
    const Vector3 local = rect->transform()->localPosition();
    EXPECT_NEAR(local.x, x, 1e-3f);
    EXPECT_NEAR(local.y, y, 1e-3f);
    EXPECT_FLOAT_EQ(local.z, 0.0f);
  }

  eng::GameObject* target = nullptr;
  eng::RectTransform* element = nullptr;
  eng::RectTransform* other = nullptr;
};

TEST_F(UITraceTest, TraceTargetPlacesTheElementOverTheWorldObjectOnce) {
  MoveTarget(2, 1);
  ui().TraceTarget(target, element);
  // World (2, 1) times 60 pixels per unit gives (120, 60).
  ExpectAt(element, 120, 60);
  MoveTarget(-1, 0.5f);
  RunFrames(1);
  // Following the target would have given (-60, 30); the old position shows that TraceTarget
  // leaves nothing running.
  ExpectAt(element, 120, 60);
}

TEST_F(UITraceTest, TraceTargetWithAMissingSideLogsAndChangesNothing) {
  MoveTarget(2, 1);
  ui().TraceTarget(nullptr, element);
  ui().TraceTarget(target, nullptr);
  // One message for each missing side. The element stays at (0, 0), where a placement would have
  // moved it to (120, 60).
  EXPECT_EQ(Errors(), (std::vector<std::string>{"跟踪UI出现空引用", "跟踪UI出现空引用"}));
  ExpectAt(element, 0, 0);
}

TEST_F(UITraceTest, StartTracePlacesAtOnceAndFollowsUntilStopTrace) {
  MoveTarget(2, 1);
  ui().StartTrace(target, element);
  // Checked before a frame runs, so StartTrace itself must have placed the element.
  ExpectAt(element, 120, 60);
  MoveTarget(-1, 0.5f);
  RunFrames(1);
  ExpectAt(element, -60, 30);
  ui().StopTrace(element);
  MoveTarget(3, 3);
  RunFrames(1);
  ExpectAt(element, -60, 30);
}

TEST_F(UITraceTest, TheFrameByFramePassLastsWhileAnythingIsTraced) {
  eng::GameObject* second = eng::GameObject::Create("second");
  ui().StartTrace(target, element);
  ui().StartTrace(second, other);
  // Stopping one trace must not end the pass while the other is still traced. The target then
  // moves to (1, 1), yet the element stays at (0, 0) instead of going to (60, 60).
  ui().StopTrace(element);
  MoveTarget(1, 1);
  second->transform()->SetPosition(Vector3(-1, -1, 0));
  RunFrames(1);
  ExpectAt(element, 0, 0);
  ExpectAt(other, -60, -60);
  ui().StopTrace(other);
  ui().StopTrace(other);  // no longer traced: nothing happens
  second->transform()->SetPosition(Vector3(2, 2, 0));
  RunFrames(1);
  ExpectAt(other, -60, -60);
  // The pass ended with the last StopTrace, so this shows that it can be started again: (2, 2)
  // gives (120, 120).
  ui().StartTrace(second, other);
  RunFrames(1);
  ExpectAt(other, 120, 120);
}

TEST_F(UITraceTest, ATracedObjectThatIsDestroyedIsReportedEachFrame) {
  ui().StartTrace(target, element);
  // Destroyed at once, so both following frames find the target missing. The trace is not dropped
  // after the first report, hence two messages for two frames.
  eng::DestroyImmediate(target);
  RunFrames(2);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"跟踪UI出现空引用", "跟踪UI出现空引用"}));
}

}  // namespace
}  // namespace uitest
