// When a UIMono's hooks run: registration as a data provider in the enabling call, OnUIEnable a frame later, and
// never an OnUIEnable for a component disabled before that frame.
#include "ui/widget/ui_mono.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/headless_fixture.h"
#include "ui/screen/i_object_provider.h"

namespace {

using Names = std::vector<std::string>;
// Written by the Badge hooks in call order and read by the tests. It outlives a single test, so
// SetUp empties it.
Names trace;

// Stamps the event with the frame it ran in, so a Regist during frame 7 is kept as "Regist@7".
void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(eng::Time::frameCount())); }

class Badge : public UI::UIMono, public GameLib::UI::IObjectProviderOf<Badge> {
 public:
  // The override only adds a note and must still forward to the provider base, or Offered() would
  // not find the badge.
  void Regist() override {
    Note("Regist");
    IObjectProviderOf::Regist();
  }
  void UnRegist() override {
    Note("UnRegist");
    IObjectProviderOf::UnRegist();
  }

 protected:
  void OnUIEnable() override { Note("OnUIEnable"); }
  void OnUIDisable() override { Note("OnUIDisable"); }
  void OnUIStart() override { Note("OnUIStart"); }
  void OnUIDestroy() override { Note("OnUIDestroy"); }
};

// The predicate accepts whichever badge is offered, so a null result means that no Badge is
// registered at the moment.
Badge* Offered() { return EventManageNs::EventManager::RequestData<Badge*>(nullptr, [](Badge*) { return true; }); }

class UIMonoTiming : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trace.clear();
    RunFrames(1);
  }
  static std::string At(const std::string& what, int frame) { return what + "@" + std::to_string(frame); }
};

TEST_F(UIMonoTiming, RegistersWhenEnabledAndCallsOnUIEnableTheNextFrame) {
  const int frame = eng::Time::frameCount();
  Badge* badge = eng::GameObject::Create("badge")->AddComponent<Badge>();
  EXPECT_EQ(Offered(), badge);
  RunFrames(2);
  // Two frames ran, but both delayed hooks carry frame + 1, OnUIStart before OnUIEnable.
  EXPECT_EQ(trace, (Names{At("Regist", frame), At("OnUIStart", frame + 1), At("OnUIEnable", frame + 1)}));
  trace.clear();
  badge->SetEnabled(false);
  EXPECT_EQ(Offered(), nullptr);
  eng::DestroyImmediate(badge->gameObject());
  // The badge was already disabled, so destroying it adds only OnUIDestroy and does not repeat the
  // other two.
  EXPECT_EQ(trace, (Names{At("OnUIDisable", frame + 2), At("UnRegist", frame + 2), At("OnUIDestroy", frame + 2)}));
}

TEST_F(UIMonoTiming, DisabledBeforeTheNextFrameNeverGetsOnUIEnable) {
  Badge* badge = eng::GameObject::Create("badge")->AddComponent<Badge>();
  badge->SetEnabled(false);
  RunFrames(3);
  const int frame = eng::Time::frameCount() - 3;
  // OnUIDisable runs although OnUIEnable never did, so a disable hook can't assume that its
  // enabling counterpart came first.
  EXPECT_EQ(trace, (Names{At("Regist", frame), At("OnUIDisable", frame), At("UnRegist", frame)}));
  trace.clear();
  badge->SetEnabled(true);
  RunFrames(1);
  // OnUIStart was postponed, not lost: it arrives one frame after the component is enabled again.
  EXPECT_EQ(trace, (Names{At("Regist", frame + 3), At("OnUIStart", frame + 4), At("OnUIEnable", frame + 4)}));
}

}  // namespace
