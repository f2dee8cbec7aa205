/*
 * Checks what a graph must satisfy before it becomes a tree: a root, links on the required ports,
 * no data nodes in child positions, no loops, at most 10000 nodes and at most 256 levels. Each
 * table case fills an empty graph; the shared test builds it and looks for part of the error text,
 * or expects no exception where the case gives no text. Sizes are those of the expanded tree, in
 * which a node or sub graph reached along two paths counts twice, so a small graph can break a
 * limit.
 */
#include "bt/builder/graph_limits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bt/builder/data_graph_nodes.h"
#include "bt/builder/decorator_graph_nodes.h"
#include "bt/builder/sub_graph_node.h"
#include "bt/game/condition/bb_bool_condition_node.h"
#include "bt/game/condition_branch_node.h"
#include "bt/game/root_tick_node.h"
#include "bt/bt_test_support.h"
#include "bt/builder/graph_test_support.h"
#include "support/case_name.h"

namespace {

using namespace bttest;
using GameLib::BT::ConditionBranchGraphNode;
using GameLib::BT::RootTickGraphNode;
using GameLib::BT::Condition::BBBoolConditionGraphNode;
using namespace Quorven::BT::Builder;

// A chain of `count` inverters over a leaf: count + 1 levels.
void InverterChain(BehaviourTreeGraph& graph, int count) {
  // The first inverter has nothing above it and becomes the root; each later one hangs under the
  // one before. The count has to be at least 1, because the leaf is attached through this pointer
  // after the loop.
  BehaviourTreeGraphNode* above = nullptr;
  for (int i = 0; i < count; ++i) {
    auto* inverter = graph.AddNode<InverterGraphNode>();
    if (above) Connect(*above, DecoratorGraphNode::kChildPort, *inverter);
    above = inverter;
  }
  Connect(*above, DecoratorGraphNode::kChildPort, SetLeaf(graph, "x", 1));
}

// `levels` sequencers, each with both child ports on the one below: 2^levels leaves once expanded.
void DoublingSequencers(BehaviourTreeGraph& graph, int levels) {
  SequencerGraphNode* above = nullptr;
  for (int i = 0; i < levels; ++i) {
    auto* sequencer = graph.AddNode<SequencerGraphNode>();
    if (above) {
      // Both links go to the same node, so the graph grows by one node per level while the
      // expanded tree doubles.
      AddChild(*above, *sequencer);
      AddChild(*above, *sequencer);
    }
    above = sequencer;
  }
  // The last sequencer gets a single leaf. Twelve levels expand to 4095 sequencers + 2048 leaves =
  // 6143 nodes, within the limit of 10000; thirteen give 8191 + 4096 = 12287, past it.
  AddChild(*above, SetLeaf(graph, "x", 1));
}

struct LimitCase {
  std::string name;
  // Receives an empty graph; the first tree node it adds becomes the root.
  std::function<void(BehaviourTreeGraph&)> make;
  std::string fault;  // empty: the graph builds
};

class GraphLimitTest : public BehaviourTreeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GraphLimitTest, RefusesGraphsOutsideTheLimits) {
  const LimitCase& c = GetParam();
  auto graph = std::make_shared<BehaviourTreeGraph>();
  // Error texts quote this name, and the cases below rely on it.
  graph->SetName("main");
  c.make(*graph);
  if (c.fault.empty()) {
    EXPECT_NO_THROW(graph->Build());
  } else {
    try {
      graph->Build();
      // Reached only when Build did not throw. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "built a graph with this fault: " << c.fault;
    } catch (const BehaviourTreeGraphError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
  // Sub graphs pointing back at their owner would keep each other alive.
  for (const auto& node : graph->nodes()) {
    if (auto* sub = dynamic_cast<BehaviourTreeSubGraphNode*>(node.get())) sub->subGraph.reset();
  }
}

// Nodes that were given no name appear in messages under their kind, such as InverterGraphNode.
// The depth cases sit on both sides of the limit: 255 inverters and a leaf make 256 levels and
// build, 256 inverters make 257 and are refused. The 30-level case expands to about 1.6 billion
// nodes, so it ends in reasonable time only if the walk does not visit them all.
INSTANTIATE_TEST_SUITE_P(
    Limits, GraphLimitTest,
    ::testing::Values(
        LimitCase{"no root", [](BehaviourTreeGraph&) {}, "cannot build graph 'main': it has no root"},
        LimitCase{"unconnected composite child port",
                  [](BehaviourTreeGraph& g) {
                    auto* sequencer = g.AddNode<SequencerGraphNode>();
                    AddChild(*sequencer, SetLeaf(g, "x", 1));
                    // Adds children 1 without linking it. The linked children 0 does not make up
                    // for it, as each listed port of a composite needs a child.
                    sequencer->AddChildPort();
                  },
                  "port 'children 1' of node 'SequencerGraphNode' is not connected"},
        LimitCase{"unconnected decorator child", [](BehaviourTreeGraph& g) { g.AddNode<InverterGraphNode>(); },
                  "port 'child' of node 'InverterGraphNode' is not connected"},
        LimitCase{"unconnected root tick child", [](BehaviourTreeGraph& g) { g.AddNode<RootTickGraphNode>(); },
                  "port 'childNode' of node 'RootTickGraphNode' is not connected"},
        LimitCase{"branch without a condition",
                  [](BehaviourTreeGraph& g) {
                    auto* branch = g.AddNode<ConditionBranchGraphNode>();
                    // A success child does not replace the condition, which is the port a branch
                    // cannot do without.
                    Connect(*branch, ConditionBranchGraphNode::kSuccessPort, SetLeaf(g, "x", 1));
                  },
                  "port 'conditionNode' of node 'ConditionBranchGraphNode' is not connected"},
        LimitCase{"branch with only a condition builds",
                  [](BehaviourTreeGraph& g) {
                    // The success, fail and running ports may stay open.
                    auto* branch = g.AddNode<ConditionBranchGraphNode>();
                    Connect(*branch, ConditionBranchGraphNode::kConditionPort, *g.AddNode<BBBoolConditionGraphNode>());
                  },
                  ""},
        LimitCase{"data node as a child",
                  [](BehaviourTreeGraph& g) {
                    auto* inverter = g.AddNode<InverterGraphNode>();
                    auto* data = g.AddNode<FloatInputGraphNode>();
                    // Named so that the message can be seen to quote the data node as well as the
                    // port leading to it.
                    data->SetName("speed");
                    Connect(*inverter, DecoratorGraphNode::kChildPort, *data);
                  },
                  "port 'child' of node 'InverterGraphNode' leads to data node 'speed'"},
        LimitCase{"data node on an optional branch",
                  [](BehaviourTreeGraph& g) {
                    auto* branch = g.AddNode<ConditionBranchGraphNode>();
                    Connect(*branch, ConditionBranchGraphNode::kConditionPort, *g.AddNode<BBBoolConditionGraphNode>());
                    // A port that may stay open is still checked once something is linked to it.
                    Connect(*branch, ConditionBranchGraphNode::kFailPort, *g.AddNode<IntOutputGraphNode>());
                  },
                  "port 'failNode' of node 'ConditionBranchGraphNode' leads to data node"},
        LimitCase{"data node as the root", [](BehaviourTreeGraph& g) { g.AddNode<IntInputGraphNode>(); },
                  "data node"},
        LimitCase{"sub-graph node without a graph",
                  [](BehaviourTreeGraph& g) { g.AddNode<BehaviourTreeSubGraphNode>()->SetName("look"); },
                  "sub-graph node 'look' has no graph"},
        LimitCase{"sub graph without a root",
                  [](BehaviourTreeGraph& g) {
                    auto empty = std::make_shared<BehaviourTreeGraph>();
                    // The message names the inner graph, not the one being built.
                    empty->SetName("empty");
                    g.AddNode<BehaviourTreeSubGraphNode>()->subGraph = empty;
                  },
                  "graph 'empty' has no root"},
        LimitCase{"graph containing itself",
                  [](BehaviourTreeGraph& g) {
                    auto inner = std::make_shared<BehaviourTreeGraph>();
                    inner->SetName("inner");
                    auto* sequencer = g.AddNode<SequencerGraphNode>();
                    auto* sub = g.AddNode<BehaviourTreeSubGraphNode>();
                    sub->subGraph = inner;
                    AddChild(*sequencer, *sub);
                    // Closes the loop from main to inner and back to main; the message names this
                    // node, where the walk meets main again.
                    auto* back = inner->AddNode<BehaviourTreeSubGraphNode>();
                    back->SetName("back");
                    // The test's graph is not owned by a shared pointer: an alias that owns nothing.
                    back->subGraph = std::shared_ptr<BehaviourTreeGraph>(std::shared_ptr<void>(), &g);
                  },
                  "graph 'main' contains itself through sub-graph node 'back'"},
        LimitCase{"cycle inside one graph",
                  [](BehaviourTreeGraph& g) {
                    auto* top = g.AddNode<InverterGraphNode>();
                    top->SetName("top");
                    auto* below = g.AddNode<InverterGraphNode>();
                    Connect(*top, DecoratorGraphNode::kChildPort, *below);
                    // The walk comes back to top, the root, below itself. This is reported as a
                    // loop, not as a tree that is too deep.
                    Connect(*below, DecoratorGraphNode::kChildPort, *top);
                  },
                  "node 'top' is its own descendant"},
        LimitCase{"shared subtree within the node limit", [](BehaviourTreeGraph& g) { DoublingSequencers(g, 12); },
                  ""},
        LimitCase{"shared subtree past the node limit", [](BehaviourTreeGraph& g) { DoublingSequencers(g, 13); },
                  "the tree has more than 10000 nodes"},
        LimitCase{"shared subtree of a billion nodes", [](BehaviourTreeGraph& g) { DoublingSequencers(g, 30); },
                  "the tree has more than 10000 nodes"},
        LimitCase{"256 levels", [](BehaviourTreeGraph& g) { InverterChain(g, 255); }, ""},
        LimitCase{"257 levels", [](BehaviourTreeGraph& g) { InverterChain(g, 256); },
                  "the tree is deeper than 256 levels"}),
    testsupport::CaseName{});

// A sub graph used twice is numbered twice: the walk counts the expanded tree.
TEST_F(BehaviourTreeTest, SharedSubGraphIsExpandedAtEachUse) {
  auto inner = std::make_shared<BehaviourTreeGraph>();
  auto* innerTop = inner->AddNode<InverterGraphNode>();
  Connect(*innerTop, DecoratorGraphNode::kChildPort, SetLeaf(*inner, "x", 1));
  BehaviourTreeGraph graph;
  auto* sequencer = graph.AddNode<SequencerGraphNode>();
  for (int i = 0; i < 3; ++i) {
    auto* sub = graph.AddNode<BehaviourTreeSubGraphNode>();
    sub->subGraph = inner;
    AddChild(*sequencer, *sub);
  }
  const auto tree = graph.Build();
  // One sequencer and three expansions of an inverter with its leaf: 1 + 3 * 2 = 7.
  EXPECT_EQ(tree->size, 7);
  auto state = tree->Initialize();
  tree->Run(state);
  // The leaf succeeds, the inverter turns that into Failure, and the sequencer fails with its
  // first child.
  EXPECT_EQ(tree->Result(), F);
}

}  // namespace
