// Unchanged frames skipped: a frame equal to the one drawn last is not drawn again, any difference the target's
// drawing depends on is drawn, and on SDL's software renderer the skipped frame's pixels are still the last ones.
#include "engine/platform/redraw_on_change_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/offscreen_display.h"
#include "support/headless_fixture.h"
#include "support/screenshot_pixels.h"

namespace {

using eng::BlendMode;
using eng::Color;
using eng::DrawList;
using eng::Texture2D;

// Counts what reaches it.
class CountingBackend final : public eng::RenderBackend {
 public:
  eng::PixelSize outputSize() const override { return size; }
  void Draw(const DrawList&, Color) override { ++draws; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }

  // Writable from outside, so a case can resize the output between two draws while the frame stays
  // the same.
  eng::PixelSize size{320, 180};
  int draws = 0;
};

// Two textured quads, the way a screen with an image and a label draws.
struct Frame {
  Texture2D* texture = nullptr;
  Color background = Color(0.1f, 0.1f, 0.2f, 1.0f);
  std::vector<eng::DrawVertex> quad = {{{10, 10}, Color(1, 1, 1, 1), {0, 0}},
                                       {{50, 10}, Color(1, 1, 1, 1), {1, 0}},
                                       {{50, 40}, Color(1, 1, 1, 1), {1, 1}},
                                       {{10, 40}, Color(1, 1, 1, 1), {0, 1}}};
  BlendMode blend = BlendMode::Alpha;
  bool swapCorners = false;

  // Builds a new list on each call, so repeated frames match by content and not by being the same
  // object. The texture and blend fields reach only the second command.
  DrawList List() const {
    DrawList list;
    list.Begin({}, BlendMode::Alpha);
    for (const eng::DrawVertex& v : quad) list.AddVertex(v);
    // Fixed indices work here because the list is new and the four vertices just added are its
    // first.
    list.AddQuad(0, 1, 2, 3);
    list.Begin({0, 1, 0}, blend, texture);
    const std::uint32_t first = list.AddVertex({{60, 10}, Color(1, 1, 1, 1), {0, 0}});
    list.AddVertex({{90, 10}, Color(1, 1, 1, 1), {1, 0}});
    list.AddVertex({{90, 40}, Color(1, 1, 1, 1), {1, 1}});
    list.AddVertex({{60, 40}, Color(1, 1, 1, 1), {0, 1}});
    // The same four vertices, starting one corner later: only the order of the indices differs, so
    // comparing vertices alone would miss it.
    if (swapCorners) {
      list.AddQuad(first + 1, first + 2, first + 3, first);
    } else {
      list.AddQuad(first, first + 1, first + 2, first + 3);
    }
    return list;
  }
};

// What a frame samples and where it goes.
struct Subjects {
  Texture2D texture{4, 4};
  // The same size as the first texture, so swapping them changes only which texture is sampled.
  Texture2D otherTexture{4, 4};
  CountingBackend target;
};

class RedrawOnChange : public ::testing::Test {
 protected:
  void Draw(const Frame& frame) { redraw.Draw(frame.List(), frame.background); }

  // Must stay above redraw: members are built in declaration order and destroyed in reverse, and
  // redraw is constructed on the target held in here.
  Subjects s;
  CountingBackend& target = s.target;
  eng::RedrawOnChangeBackend redraw{s.target};
};

TEST_F(RedrawOnChange, DrawsTheFirstFrameThenSkipsItsRepeatsUntilInvalidated) {
  Frame frame;
  frame.texture = &s.texture;
  Draw(frame);
  EXPECT_EQ(target.draws, 1);
  EXPECT_TRUE(redraw.TakeDrawn());
  EXPECT_FALSE(redraw.TakeDrawn()) << "taken once per drawn frame";

  Draw(frame);
  Draw(frame);
  EXPECT_EQ(target.draws, 1);
  // Skipped frames leave nothing to take, so a caller that presents only after a true answer does
  // not present for them.
  EXPECT_FALSE(redraw.TakeDrawn());

  redraw.Invalidate();
  Draw(frame);
  EXPECT_EQ(target.draws, 2);
  EXPECT_TRUE(redraw.TakeDrawn());
  Draw(frame);
  EXPECT_EQ(target.draws, 2) << "drawn again once, then equal to it";
}

struct Change {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  std::string name;
  // Gets the subjects as well as the frame, because a texture's state and the output size can
  // change while the frame's own fields stay equal.
  std::function<void(Frame&, Subjects&)> apply;
};

class RedrawOnChangeCase : public RedrawOnChange, public ::testing::WithParamInterface<Change> {};

// The first draw makes the count 1, the changed frame makes it 2, and the repeat must leave it
// there. That last step shows that the changed frame has become the one compared against.
TEST_P(RedrawOnChangeCase, DrawsTheChangedFrameAndSkipsItsRepeat) {
  Frame frame;
  frame.texture = &s.texture;
  Draw(frame);
  GetParam().apply(frame, s);
  Draw(frame);
  EXPECT_EQ(target.draws, 2);
  Draw(frame);
  EXPECT_EQ(target.draws, 2);
}

// Each entry changes one thing after the first draw, so a failure names the input that the
// comparison ignores. The smallest moves a corner from x = 50 by a single float step, about
// 0.000004. TexelsApplied calls Apply without writing a texel, and that alone must cause a draw.
INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawOnChangeCase,
    ::testing::Values(
        // One step of a float, within the math types' own tolerance: equal to them, yet it may land on another
        // pixel.
        Change{"VertexMovedByAHair",
               [](Frame& f, Subjects&) { f.quad[2].position.x = std::nextafter(f.quad[2].position.x, 100.0f); }},
        Change{"VertexColour", [](Frame& f, Subjects&) { f.quad[0].color.a = 0.5f; }},
        Change{"TextureCoordinate", [](Frame& f, Subjects&) { f.quad[1].uv.y = 0.5f; }},
        Change{"TrianglesOfTheSameVertices", [](Frame& f, Subjects&) { f.swapCorners = true; }},
        Change{"BlendMode", [](Frame& f, Subjects&) { f.blend = BlendMode::Additive; }},
        Change{"Background", [](Frame& f, Subjects&) { f.background.b = 0.21f; }},
        Change{"AnotherTexture", [](Frame& f, Subjects& t) { f.texture = &t.otherTexture; }},
        Change{"TexelsApplied", [](Frame&, Subjects& t) { t.texture.Apply(); }},
        Change{"TextureFilter", [](Frame&, Subjects& t) { t.texture.SetFilterMode(eng::FilterMode::Point); }},
        Change{"OutputSize", [](Frame&, Subjects& t) { t.target.size = {640, 360}; }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

// The premise of skipping: SDL's software renderer keeps its target's pixels across a present.
class RedrawOnSoftwareRenderer : public testsupport::HeadlessTest {};

TEST_F(RedrawOnSoftwareRenderer, SkippedFrameLeavesTheLastDrawnPixels) {
  // Declared before redraw so that it is destroyed after it, since redraw draws through the
  // display's backend.
  eng::OffscreenDisplay display(64, 36);
  eng::RedrawOnChangeBackend redraw(display.backend());
  // Presents only when a frame was really drawn. The draw list is empty each time, so the
  // background colour alone decides whether two frames are equal.
  const auto show = [&](Color background) {
    redraw.Draw(DrawList(), background);
    if (redraw.TakeDrawn()) SDL_RenderPresent(display.renderer());
  };
  // Samples the centre of the 64 x 36 output, which the background fills.
  const auto shoot = [&](const std::string& name) {
    EXPECT_TRUE(redraw.SaveScreenshot(dataFolder() / name));
    return testsupport::ScreenshotPixels(dataFolder() / name).At(32, 18);
  };

  show(Color(1, 0, 0, 1));
  // Equal to the frame before, so nothing is drawn or presented; the screenshot that follows must
  // still find the red of the first call.
  show(Color(1, 0, 0, 1));
  EXPECT_EQ(shoot("repeat.png"), (testsupport::Rgb{255, 0, 0}));

  // Blue shares no channel with red, so pixels left over from the earlier frame could not pass for
  // the new one.
  show(Color(0, 0, 1, 1));
  EXPECT_EQ(shoot("changed.png"), (testsupport::Rgb{0, 0, 255}));
}

}  // namespace
