// Ticking a built behaviour tree of 1,000 nodes against a hand-written loop making the same leaf calls in the same
// order. The tree: a sequencer over 111 selectors of 8 blackboard leaves each, the first 7 failing (an int test) and
// the last succeeding (a write), so every node runs at every tick. The paired benchmark times both in alternating
// batches and reports their ratio as a counter, so --benchmark_repetitions gives the ratio's median beside the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bt/behaviour_tree.h"
#include "bt/builder/behaviour_tree_graph.h"
#include "bt/builder/composite_graph_nodes.h"
#include "bt/composite_nodes.h"
#include "bt/game/action/bb_set_node.h"
#include "bt/game/condition/bb_int_condition_node.h"
#include "support/headless_session.h"

namespace {

using namespace Quorven::BT;
using namespace Quorven::BT::Builder;

constexpr int kSelectors = 111;
constexpr int kLeavesPerSelector = 8;

void AddChild(CompositeGraphNode& parent, BehaviourTreeGraphNode& child) {
  parent.AddChildPort().Connect(*child.GetInputPort(BehaviourTreeGraphNode::kParentPort));
}

std::unique_ptr<BehaviourTree> BuildTree() {
  BehaviourTreeGraph graph;
  auto* root = graph.AddNode<SequencerGraphNode>();
  for (int s = 0; s < kSelectors; ++s) {
    auto* selector = graph.AddNode<SelectorGraphNode>();
    AddChild(*root, *selector);
    for (int l = 0; l + 1 < kLeavesPerSelector; ++l) {
      auto* test = graph.AddNode<GameLib::BT::Condition::BBIntConditionGraphNode>();
      test->BBValue.valueName = "threat";
      test->isBigger = true;
      AddChild(*selector, *test);
    }
    auto* write = graph.AddNode<GameLib::BT::Action::BBSetGraphNode>();
    write->value.valueName = "calm";
    AddChild(*selector, *write);
  }
  return graph.Build();
}

// The tree's leaves, grouped by selector, called the way the composites call them.
class HandLoop {
 public:
  explicit HandLoop(const BehaviourTree& tree) {
    for (const NodePtr& selector : dynamic_cast<const CompositeNode&>(tree.Root()).Children()) {
      std::vector<BehaviourTreeNode*>& leaves = groups_.emplace_back();
      for (const NodePtr& leaf : dynamic_cast<const CompositeNode&>(*selector).Children()) leaves.push_back(leaf.get());
    }
  }
  BehaviourTreeResult Tick(NodeStates states) const {
    for (const auto& leaves : groups_) {
      BehaviourTreeResult result = BehaviourTreeResult::Failure;
      for (BehaviourTreeNode* leaf : leaves) {
        result = leaf->Update(states);
        if (result != BehaviourTreeResult::Failure) break;
      }
      if (result != BehaviourTreeResult::Success) return result;
    }
    return BehaviourTreeResult::Success;
  }

 private:
  std::vector<std::vector<BehaviourTreeNode*>> groups_;
};

struct Fixture {
  testsupport::HeadlessSession session{[](const eng::LogRecord&) {}};
  std::unique_ptr<BehaviourTree> tree = BuildTree();
  BehaviourTreeState state = tree->Initialize();
  HandLoop loop{*tree};
};

void BM_TreeTick(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.tree->Run(f.state);
    benchmark::DoNotOptimize(f.tree->Result());
  }
  state.SetItemsProcessed(state.iterations() * f.tree->size);
}

void BM_HandLoop(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.loop.Tick(f.state.NodeStates));
  state.SetItemsProcessed(state.iterations() * f.tree->size);
}

// Both in alternating batches; counters are microseconds per tick and their ratio.
void BM_TreeOverLoop(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBatch = 16;
  Fixture f;
  Clock::duration tree{};
  Clock::duration loop{};
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) f.tree->Run(f.state);
    const auto middle = Clock::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(f.loop.Tick(f.state.NodeStates));
    const auto end = Clock::now();
    tree += middle - start;
    loop += end - middle;
  }
  const double ticks = static_cast<double>(state.iterations()) * kBatch;
  const auto microseconds = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  state.counters["tree_us"] = microseconds(tree) / ticks;
  state.counters["loop_us"] = microseconds(loop) / ticks;
  state.counters["ratio"] = microseconds(tree) / microseconds(loop);
}

BENCHMARK(BM_TreeTick);
BENCHMARK(BM_HandLoop);
BENCHMARK(BM_TreeOverLoop);

}  // namespace

BENCHMARK_MAIN();
