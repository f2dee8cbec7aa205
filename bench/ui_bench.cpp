// Cost of the UI's frame pass (layout, then the draw list) on a screen of 100 widgets (51 images, 49 labels, a
// vertical layout group of 24 rows), against emitting the same quads straight into a draw list: the raw side
// does only the draw-list work (one command per graphic, its vertices and quads), with the vertices already
// computed.
//
// BM_UI_Unchanged: the pass when nothing changed. BM_UI_OneLabelChanged: one label's text changes every
// iteration (between two scores whose glyphs are already in the atlas). BM_RawEmission: the baseline alone.
// BM_UI_*_Paired: both sides timed in the same iterations; `ratio` is the UI's time over the raw emission's.
// rasterised: glyphs rasterised per iteration (0 unless text needs glyphs not yet in the atlas); layouts: label
// layouts per iteration; quads: quads in the UI's draw list.
//
// Run: bench_ui_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

eng::Image* AddImage(eng::RectTransform* rect, eng::Color color) {
  auto* image = rect->gameObject()->AddComponent<eng::Image>();
  image->color = color;
  return image;
}

eng::Text* AddLabel(eng::RectTransform* rect, std::string text, int size) {
  auto* label = rect->gameObject()->AddComponent<eng::Text>();
  label->text = std::move(text);
  label->fontSize = size;
  label->alignment = eng::TextAnchor::MiddleLeft;
  return label;
}

class Screen100 {
 public:
  Screen100() {
    eng::Screen::SetSize(1280, 720);
    eng::GameObject* canvasObject = eng::GameObject::Create("canvas");
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    eng::RectTransform* root = canvas->rectTransform();

    eng::RectTransform* panel = ui_test::Place(eng::CreateUIObject("panel", root), {20, 20}, {1240, 680});
    AddImage(panel, eng::Color(0.1f, 0.12f, 0.2f, 1));

    // A list of 24 rows, each a background with a label.
    eng::RectTransform* list = ui_test::Place(eng::CreateUIObject("list", panel), {20, 20}, {500, 640});
    AddImage(list, eng::Color(0.15f, 0.17f, 0.25f, 1));
    auto* column = list->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
    column->spacing = 2;
    column->padding = eng::RectOffset{4, 4, 4, 4};
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    for (int i = 0; i < 24; ++i) {
      eng::RectTransform* row = eng::CreateUIObject("row", list);
      row->SetSizeDelta({480, 24});
      AddImage(row, eng::Color(0.2f, 0.22f, 0.3f, 1));
      eng::RectTransform* text = eng::CreateUIObject("text", row);
      text->SetAnchorMin({0, 0});
      text->SetAnchorMax({1, 1});
      text->SetSizeDelta({-8, 0});
      AddLabel(text, "Level " + std::to_string(i + 1) + " - the hall of mirrors", 16);
    }

    // A grid of 25 icons with 25 captions.
    for (int i = 0; i < 25; ++i) {
      const float x = 560.0f + static_cast<float>(i % 5) * 130.0f;
      const float y = 40.0f + static_cast<float>(i / 5) * 120.0f;
      AddImage(ui_test::Place(eng::CreateUIObject("icon", panel), {x, y + 30}, {80, 80}), eng::Color(0.8f, 0.5f, 0.2f, 1));
      eng::Text* caption = AddLabel(ui_test::Place(eng::CreateUIObject("caption", panel), {x, y}, {120, 24}),
                                    "Score " + std::to_string(1000 + i), 18);
      if (i == 0) changing = caption;
    }
    system = &eng::UISystem::Current();
    system->UpdateCanvases();
  }

  eng::Engine engine;
  eng::UISystem* system = nullptr;
  eng::Text* changing = nullptr;
};

// The UI's last draw list as commands of quads, re-emitted vertex by vertex.
class RawQuads {
 public:
  explicit RawQuads(const eng::DrawList& built) {
    for (const eng::DrawCommand& command : built.commands()) {
      Command copy{command.key, command.texture, command.blend, {}};
      // The UI's meshes are quads of 6 indices over 4 consecutive vertices.
      for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
        const std::uint32_t first = built.indices()[i];
        for (std::uint32_t k = 0; k < 4; ++k) copy.vertices.push_back(built.vertices()[first + k]);
      }
      commands_.push_back(std::move(copy));
    }
  }

  void EmitInto(eng::DrawList& list) const {
    list.Clear();
    for (const Command& command : commands_) {
      list.Begin(command.key, command.blend, command.texture);
      for (std::size_t v = 0; v < command.vertices.size(); v += 4) {
        const std::uint32_t a = list.AddVertex(command.vertices[v]);
        const std::uint32_t b = list.AddVertex(command.vertices[v + 1]);
        const std::uint32_t c = list.AddVertex(command.vertices[v + 2]);
        const std::uint32_t d = list.AddVertex(command.vertices[v + 3]);
        list.AddQuad(a, b, c, d);
      }
    }
  }

 private:
  struct Command {
    eng::DrawSortKey key;
    const eng::Texture2D* texture;
    eng::BlendMode blend;
    std::vector<eng::DrawVertex> vertices;
  };
  std::vector<Command> commands_;
};

void Report(benchmark::State& state, const Screen100& screen, std::uint64_t rasterisedBefore,
            std::uint64_t layoutsBefore) {
  const auto per = [&](double total) {
    return benchmark::Counter(total / static_cast<double>(state.iterations()));
  };
  state.counters["rasterised"] =
      per(static_cast<double>(screen.system->glyphs().rasterisedCount() - rasterisedBefore));
  state.counters["layouts"] = per(static_cast<double>(screen.changing->layoutCount() - layoutsBefore));
  state.counters["quads"] = static_cast<double>(screen.system->drawList().triangleCount() / 2);
}

const std::string kScores[2] = {"Score 1234", "Score 1243"};

// Both texts once, so that their glyphs are in the atlas before timing.
void WarmScores(Screen100& screen) {
  for (const std::string& score : kScores) {
    screen.changing->text = score;
    screen.system->UpdateCanvases();
  }
}

// The UI's pass alone; `change` flips the label's text before each pass.
void UIPass(benchmark::State& state, bool change) {
  Screen100 screen;
  WarmScores(screen);
  const std::uint64_t rasterised = screen.system->glyphs().rasterisedCount();
  const std::uint64_t layouts = screen.changing->layoutCount();
  int flip = 0;
  for (auto _ : state) {
    if (change) screen.changing->text = kScores[flip ^= 1];
    screen.system->UpdateCanvases();
    benchmark::DoNotOptimize(screen.system->drawList().vertices().data());
  }
  Report(state, screen, rasterised, layouts);
}

void BM_UI_Unchanged(benchmark::State& state) { UIPass(state, false); }
BENCHMARK(BM_UI_Unchanged)->Unit(benchmark::kMicrosecond);

void BM_UI_OneLabelChanged(benchmark::State& state) { UIPass(state, true); }
BENCHMARK(BM_UI_OneLabelChanged)->Unit(benchmark::kMicrosecond);

void BM_RawEmission(benchmark::State& state) {
  Screen100 screen;
  const RawQuads raw(screen.system->drawList());
  eng::DrawList list;
  for (auto _ : state) {
    raw.EmitInto(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["quads"] = static_cast<double>(list.triangleCount() / 2);
}
BENCHMARK(BM_RawEmission)->Unit(benchmark::kMicrosecond);

// Both sides in the same iterations.
void Paired(benchmark::State& state, bool change) {
  using Clock = std::chrono::steady_clock;
  Screen100 screen;
  WarmScores(screen);
  const RawQuads raw(screen.system->drawList());
  eng::DrawList list;
  const std::uint64_t rasterised = screen.system->glyphs().rasterisedCount();
  const std::uint64_t layouts = screen.changing->layoutCount();
  double uiSeconds = 0;
  double rawSeconds = 0;
  int flip = 0;
  for (auto _ : state) {
    if (change) screen.changing->text = kScores[flip ^= 1];
    const auto t0 = Clock::now();
    screen.system->UpdateCanvases();
    benchmark::DoNotOptimize(screen.system->drawList().vertices().data());
    const auto t1 = Clock::now();
    raw.EmitInto(list);
    benchmark::DoNotOptimize(list.vertices().data());
    const auto t2 = Clock::now();
    uiSeconds += std::chrono::duration<double>(t1 - t0).count();
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  Report(state, screen, rasterised, layouts);
  const double n = static_cast<double>(state.iterations());
  state.counters["ui_us"] = uiSeconds / n * 1e6;
  state.counters["raw_us"] = rawSeconds / n * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? uiSeconds / rawSeconds : 0;
}

void BM_UI_Unchanged_Paired(benchmark::State& state) { Paired(state, false); }
BENCHMARK(BM_UI_Unchanged_Paired)->Unit(benchmark::kMicrosecond);

void BM_UI_OneLabelChanged_Paired(benchmark::State& state) { Paired(state, true); }
BENCHMARK(BM_UI_OneLabelChanged_Paired)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
