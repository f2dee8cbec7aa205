// The fade state machine with its overlay: the event sequence and timing of a whole fade, the refused requests,
// and the state as the overlay drives it through IFadeController.
#include "ui/fade/fade_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/type_names.h"
#include "fade_test_support.h"

namespace uitest {
namespace {

using UI::FadeManager;
using UI::FadeState;
using UI::FadeType;

// Entries of the trace without their frames, and the frame of each entry's first occurrence.
struct Timeline {
  std::vector<std::string> order;
  std::map<std::string, long long> frameOf;
};

// Splits entries of the form "fade Black@12" into the event and its frame number.
Timeline Read(const Trace& entries) {
  Timeline timeline;
  for (const std::string& entry : entries) {
    // Each entry must contain '@'. Without one, `at` is npos, `at + 1` wraps to 0 and stoll throws
    // on the event's text.
    const std::size_t at = entry.find('@');
    const std::string what = entry.substr(0, at);
    timeline.order.push_back(what);
    // emplace leaves an existing key alone, which keeps the first frame of a repeated event. "fade
    // FaddingOut" comes twice in a whole fade, and its time is that of the first.
    timeline.frameOf.emplace(what, std::stoll(entry.substr(at + 1)));
  }
  return timeline;
}

TEST_F(FadeTest, AWholeFadeRaisesItsStatesInOrderWithTheOverlaysTiming) {
  const float frame = frameTime;
  const long long start = eng::Time::frameCount();
  fade().FadeIn(FadeType::Quick);
  EXPECT_EQ(fadeState(), FadeState::Prepare);
  EXPECT_EQ(fade().FadeType(), FadeType::Quick);
  ASSERT_TRUE(RunUntilState(FadeState::Black));
  ASSERT_NE(overlay(), nullptr);
  // The later FadeOut asks for Normal, so the two halves of this fade use different types.
  EXPECT_EQ(overlay()->fadeType, FadeType::Quick) << "copied when the overlay loads";
  EXPECT_EQ(overlay()->transform()->parent(), ui().UICanvas->FreeParent()->transform());

  const long long fadeOut = eng::Time::frameCount();
  fade().FadeOut(FadeType::Normal);
  EXPECT_EQ(fadeState(), FadeState::FaddingOut);
  ASSERT_TRUE(RunUntil([&] { return overlay() == nullptr; }, 200));
  // A few frames more, so that a stray event after the overlay has gone would still reach the
  // trace and break the exact comparison below.
  RunFrames(3);
  EXPECT_TRUE(Errors().empty()) << "no request was refused";

  const Timeline timeline = Read(trace);
  EXPECT_EQ(timeline.order,
            (std::vector<std::string>{"fade Prepare", "OnUILoad FadeUI", "fade Black", "fade FaddingOut",
                                      "fade FaddingOut", "fade FadeEnd", "fade None", "OnUIRelease FadeUI"}));
  // Time between the first occurrences of two events, as frames counted times the length of a
  // frame. `at` throws if either event was not raised.
  const auto seconds = [&](const std::string& from, const std::string& to) {
    return static_cast<float>(timeline.frameOf.at(to) - timeline.frameOf.at(from)) * frame;
  };
  // The overlay loads on the frame after the request, not within the FadeIn call.
  EXPECT_EQ(timeline.frameOf.at("OnUILoad FadeUI"), start + 1);
  // The tolerance of one and a half frames allows for states changing only on whole frames.
  EXPECT_NEAR(seconds("OnUILoad FadeUI", "fade Black"), 0.9f, 1.5f * frame);
  EXPECT_EQ(timeline.frameOf.at("fade FaddingOut"), fadeOut);
  // None comes 0.3 s into a fade-out of 0.9 s. The overlay lives on for the other 0.6 s, checked
  // below, and in that tail the state already reads None.
  EXPECT_NEAR(seconds("fade FaddingOut", "fade None"), 0.3f, 1.5f * frame);
  EXPECT_EQ(timeline.frameOf.at("fade FadeEnd"), timeline.frameOf.at("fade None"));
  EXPECT_NEAR(seconds("fade None", "OnUIRelease FadeUI"), 0.6f, 1.5f * frame);
  EXPECT_EQ(fadeState(), FadeState::None);
}

// A request made in a state that refuses it, with the one error it must log.
struct RefusalCase {
  std::string name;
  FadeState state;
  bool fadeIn;  // else FadeOut
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class FadeRefusalTest : public FadeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FadeRefusalTest, ARequestTheStateDoesNotAllowIsLoggedAndChangesNothing) {
  const RefusalCase& c = GetParam();
  // Forces the state directly, with no overlay behind it. That raises an event as well, so the
  // trace is cleared before the request.
  FadeController().SetState(c.state);
  trace.clear();
  if (c.fadeIn) {
    fade().FadeIn(FadeType::Quick);
  } else {
    fade().FadeOut(FadeType::Quick);
  }
  EXPECT_EQ(Errors(), (std::vector<std::string>{c.error}));
  EXPECT_EQ(fadeState(), c.state);
  // The request asked for Quick, so Normal here shows that a refusal leaves the stored type alone.
  EXPECT_EQ(fade().FadeType(), FadeType::Normal);
  // An accepted FadeIn loads its overlay one frame later, so two frames are enough for a wrongly
  // accepted one to show.
  RunFrames(2);
  EXPECT_TRUE(trace.empty()) << "no state raised and no overlay loaded";
}

// FadeIn from None and FadeOut from Black are absent because those are accepted. The names become
// part of the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    States, FadeRefusalTest,
    ::testing::Values(RefusalCase{"FadeInWhilePreparing", FadeState::Prepare, true, "already fadding"},
                      RefusalCase{"FadeInAtBlack", FadeState::Black, true, "already fadding"},
                      RefusalCase{"FadeInWhileFadingOut", FadeState::FaddingOut, true, "already fadding"},
                      RefusalCase{"FadeOutWithNoFade", FadeState::None, false, "cant fade out"},
                      RefusalCase{"FadeOutWhilePreparing", FadeState::Prepare, false, "cant fade out"},
                      RefusalCase{"FadeOutWhileFadingOut", FadeState::FaddingOut, false, "cant fade out"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(FadeTest, ASecondFadeInInARowIsRefusedAndTheFirstGoesOn) {
  fade().FadeIn(FadeType::Normal);
  fade().FadeIn(FadeType::Quick);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"already fadding"}));
  EXPECT_EQ(fadeState(), FadeState::Prepare);
  EXPECT_TRUE(RunUntilState(FadeState::Black));
}

TEST_F(FadeTest, FadeOutAtBlackWithNoOverlayChangesOnlyTheFadeType) {
  // Black is a state FadeOut accepts, hence no error below, but there is no overlay to carry the
  // fade, so the state stays Black and only the type is stored.
  FadeController().SetState(FadeState::Black);
  trace.clear();
  fade().FadeOut(FadeType::Quick);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(fadeState(), FadeState::Black);
  EXPECT_EQ(fade().FadeType(), FadeType::Quick);
  EXPECT_TRUE(trace.empty());
}

TEST_F(FadeTest, SetStateStoresAndRaisesTheStateAndFadeEndGoesOnToNone) {
  // No frame runs during this test, so all three trace entries carry this same frame number.
  const std::string now = "@" + std::to_string(eng::Time::frameCount());
  FadeController().SetState(FadeState::FadingIn);
  EXPECT_EQ(fadeState(), FadeState::FadingIn);
  // One call raises two events: FadeEnd, then None, which is where the state comes to rest.
  FadeController().SetState(FadeState::FadeEnd);
  EXPECT_EQ(fadeState(), FadeState::None);
  EXPECT_EQ(trace, (Trace{"fade FadingIn" + now, "fade FadeEnd" + now, "fade None" + now}));
  fade().SetFadeType(FadeType::Quick);
  EXPECT_EQ(fade().FadeType(), FadeType::Quick);
}

}  // namespace
}  // namespace uitest
