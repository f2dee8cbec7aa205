// Raise cost of the event bus against a plain loop over std::function with the same number of handlers.
// The paired benchmark times both in the same iterations and reports their ratio as a counter, so that
// --benchmark_repetitions gives the ratio's median beside the two medians.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "core/event/event_manager.h"

namespace {

using EventManageNs::EventManager;

enum class BenchEvent { Tick };

struct Subscriber {
  int tag = 0;
};

long long sink = 0;

// N subscribers each listening to Tick with one int payload, and the same N handlers in a vector.
class Handlers {
 public:
  explicit Handlers(int count) : subscribers_(static_cast<std::size_t>(count)) {
    for (Subscriber& subscriber : subscribers_) {
      EventManager::AddListener<BenchEvent, int>(&subscriber, BenchEvent::Tick, [](int value) { sink += value; });
      functions_.emplace_back([](int value) { sink += value; });
    }
  }
  ~Handlers() { EventManager::ResetForTests(); }
  Handlers(const Handlers&) = delete;
  Handlers& operator=(const Handlers&) = delete;

  void Loop(int value) const {
    for (const auto& function : functions_) function(value);
  }

 private:
  std::vector<Subscriber> subscribers_;
  std::vector<std::function<void(int)>> functions_;
};

void BM_TriggerEvent(benchmark::State& state) {
  const Handlers handlers(static_cast<int>(state.range(0)));
  int value = 0;
  for (auto _ : state) EventManager::TriggerEvent(nullptr, BenchEvent::Tick, ++value);
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FunctionLoop(benchmark::State& state) {
  const Handlers handlers(static_cast<int>(state.range(0)));
  int value = 0;
  for (auto _ : state) handlers.Loop(++value);
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both paths in alternating batches of one iteration; counters are nanoseconds per raise and their ratio.
void BM_TriggerOverLoop(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBatch = 256;
  const Handlers handlers(static_cast<int>(state.range(0)));
  Clock::duration bus{};
  Clock::duration loop{};
  int value = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) EventManager::TriggerEvent(nullptr, BenchEvent::Tick, ++value);
    const auto middle = Clock::now();
    for (int i = 0; i < kBatch; ++i) handlers.Loop(++value);
    const auto end = Clock::now();
    bus += middle - start;
    loop += end - middle;
  }
  benchmark::DoNotOptimize(sink);
  const double raises = static_cast<double>(state.iterations()) * kBatch;
  const auto nanoseconds = [](Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); };
  state.counters["bus_ns"] = nanoseconds(bus) / raises;
  state.counters["loop_ns"] = nanoseconds(loop) / raises;
  state.counters["ratio"] = nanoseconds(bus) / nanoseconds(loop);
}

BENCHMARK(BM_TriggerEvent)->Arg(1)->Arg(8);
BENCHMARK(BM_FunctionLoop)->Arg(1)->Arg(8);
BENCHMARK(BM_TriggerOverLoop)->Arg(1)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
