// The engine's services: made on first use, one per type and engine, destroyed with their engine newest first and
// after the world's objects.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {

using eng::Engine;

std::vector<std::string> trace;

// Records its making and its going under a name.
template <const char* kName>
class Recorded {
 public:
  Recorded() { trace.push_back(std::string("make ") + kName); }
  ~Recorded() { trace.push_back(std::string("destroy ") + kName); }
  Recorded(const Recorded&) = delete;
  Recorded& operator=(const Recorded&) = delete;
  int value = 0;
};

constexpr char kClock[] = "clock";
constexpr char kLoader[] = "loader";
using Clock = Recorded<kClock>;
using Loader = Recorded<kLoader>;

// Needs the clock, asks for it when made, and counts the engine's frames through a stage hook of its own.
class FrameCounter {
 public:
  explicit FrameCounter(Engine& engine) : clock_(engine.Service<Clock>()) {
    trace.push_back("make counter");
    engine.AddStageHook(eng::Stage::Camera, [this] { ++frames; });
  }
  ~FrameCounter() { trace.push_back("destroy counter, clock at " + std::to_string(clock_.value)); }
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;
  int frames = 0;

 private:
  Clock& clock_;
};

// A component that says when it goes (teardown runs no hooks, so in its destructor), and whether the services are
// still there then.
class Witness : public eng::Behaviour {
 public:
  ~Witness() override {
    const bool loader = Engine::Current().FindService<Loader>() != nullptr;
    trace.push_back(std::string("object destroyed, loader ") + (loader ? "present" : "gone"));
  }
};

class EngineServices : public ::testing::Test {
 protected:
  void SetUp() override { trace.clear(); }
};

TEST_F(EngineServices, AreMadeOnFirstUseOnlyAndOncePerEngine) {
  Engine engine;
  EXPECT_EQ(engine.FindService<Clock>(), nullptr);
  EXPECT_TRUE(trace.empty()) << "finding makes nothing";
  Clock& clock = engine.Service<Clock>();
  clock.value = 7;
  EXPECT_EQ(&engine.Service<Clock>(), &clock);
  EXPECT_EQ(engine.FindService<Clock>(), &clock);
  EXPECT_EQ(engine.FindService<Loader>(), nullptr) << "other types are not made with it";
  EXPECT_EQ(trace, (std::vector<std::string>{"make clock"}));
}

TEST_F(EngineServices, GoNewestFirstAfterTheWorldsObjects) {
  {
    Engine engine;
    eng::GameObject::Create("witness")->AddComponent<Witness>();
    engine.Service<Loader>();
    engine.Service<FrameCounter>();  // makes the clock first, inside its constructor
    engine.Service<Clock>().value = 3;
    trace.push_back("engine ends");
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"make loader", "make clock", "make counter", "engine ends",
                                             "object destroyed, loader present", "destroy counter, clock at 3",
                                             "destroy clock", "destroy loader"}));
}

TEST_F(EngineServices, AddTheirStageHooksWhenMade) {
  Engine engine;
  engine.Step(0.02f);
  FrameCounter& counter = engine.Service<FrameCounter>();
  engine.Step(0.02f);
  engine.Step(0.02f);
  EXPECT_EQ(counter.frames, 2);
}

TEST_F(EngineServices, NestedEnginesSeeTheirOwn) {
  Engine outer;
  outer.Service<Clock>().value = 1;
  {
    Engine inner;
    EXPECT_EQ(&Engine::Current(), &inner);
    EXPECT_EQ(Engine::Current().FindService<Clock>(), nullptr) << "the inner engine starts with none";
    Engine::Current().Service<Clock>().value = 2;
    EXPECT_NE(&inner.Service<Clock>(), &outer.Service<Clock>());
  }
  EXPECT_EQ(&Engine::Current(), &outer);
  EXPECT_EQ(Engine::Current().Service<Clock>().value, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"make clock", "make clock", "destroy clock"}));
}

TEST_F(EngineServices, AnEngineAtADestroyedOnesAddressStartsWithNone) {
  alignas(Engine) unsigned char storage[sizeof(Engine)];
  Engine* first = new (storage) Engine;
  first->Service<Clock>().value = 5;
  first->~Engine();
  Engine* second = new (storage) Engine;
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
  EXPECT_EQ(second->FindService<Clock>(), nullptr);
  EXPECT_EQ(second->Service<Clock>().value, 0);
  second->~Engine();
}

}  // namespace
