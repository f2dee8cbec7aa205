/*
 * Checks how a graph of builder nodes is turned into a tree of runtime nodes. Nodes are added to a
 * graph and linked from a parent's output port to a child; Build then numbers them in pre-order,
 * and that number is the node's slot in the state a run needs. The tests read the numbers back
 * from the built tree, or run it and look at its result and blackboard. A graph can be changed and
 * built again, and each tree has its own locals.
 */
#include "bt/builder/behaviour_tree_graph.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bt/builder/data_graph_nodes.h"
#include "bt/builder/decorator_graph_nodes.h"
#include "bt/builder/sub_graph_node.h"
#include "bt/composite_nodes.h"
#include "bt/decorator_nodes.h"
#include "bt/game/bb_int_change_node.h"
#include "bt/game/condition/bb_bool_condition_node.h"
#include "bt/game/condition_branch_node.h"
#include "bt/bt_test_support.h"
#include "bt/builder/graph_test_support.h"

namespace {

using namespace bttest;
using GameLib::BT::BBIntChangeGraphNode;
using GameLib::BT::ConditionBranceNode;
using GameLib::BT::ConditionBranchGraphNode;
using GameLib::BT::Condition::BBBoolConditionGraphNode;
using Quorven::BT::BehaviourTree;
using Quorven::BT::CompositeNode;
using Quorven::BT::DecoratorNode;
using Quorven::BT::Blackboard::CustomValue;
using namespace Quorven::BT::Builder;

int IntOf(BehaviourTree& tree, const char* key) { return ValueOf(tree.BlackBoard(), key).valueInt; }

class GraphBuildTest : public BehaviourTreeTest {
 protected:
  BehaviourTreeGraph graph;
};

TEST_F(GraphBuildTest, NumbersNodesInPreOrderAndCountsTheSize) {
  auto* sequencer = graph.AddNode<SequencerGraphNode>();
  auto* condition = graph.AddNode<BBBoolConditionGraphNode>();
  auto* inverter = graph.AddNode<InverterGraphNode>();
  auto* change = graph.AddNode<BBIntChangeGraphNode>();
  AddChild(*sequencer, *condition);
  AddChild(*sequencer, *inverter);
  Connect(*inverter, DecoratorGraphNode::kChildPort, *change);
  EXPECT_EQ(graph.Root(), sequencer) << "the first node added is the root";
  EXPECT_TRUE(sequencer->IsRoot());

  const auto tree = graph.Build();
  EXPECT_EQ(tree->size, 4);
  const auto& root = dynamic_cast<const CompositeNode&>(tree->Root());
  ASSERT_EQ(root.Children().size(), 2u);
  // A parent is numbered before its children: sequencer 0, condition 1, inverter 2, and the
  // inverter's child 3.
  EXPECT_EQ(root.NodeIndex(), 0);
  EXPECT_EQ(root.Children()[0]->NodeIndex(), 1);
  EXPECT_EQ(root.Children()[1]->NodeIndex(), 2);
  EXPECT_EQ(dynamic_cast<const DecoratorNode&>(*root.Children()[1]).Child().NodeIndex(), 3);
  EXPECT_EQ(graph.runtimeBlackBoard, nullptr) << "set only while Build runs";
}

TEST_F(GraphBuildTest, ConditionBranchNumbersItselfThenItsPortsInOrder) {
  auto* branch = graph.AddNode<ConditionBranchGraphNode>();
  auto* condition = graph.AddNode<BBBoolConditionGraphNode>();
  condition->BBValue.valueName = "alert";
  // The condition wants alert to be true, but nothing sets it, so it fails and the run turns to
  // the fail branch, which is open.
  condition->BBValue.customValue.valueBool = true;
  Connect(*branch, ConditionBranchGraphNode::kConditionPort, *condition);
  Connect(*branch, ConditionBranchGraphNode::kSuccessPort, SetLeaf(graph, "ran", 1));
  // The branch itself, the condition and the success child; open ports add nothing and use up no
  // number.
  EXPECT_EQ(branch->Size(), 3);

  auto tree = graph.Build();
  const auto& root = dynamic_cast<const ConditionBranceNode&>(tree->Root());
  EXPECT_EQ(root.NodeIndex(), 0);
  EXPECT_EQ(root.conditionNode->NodeIndex(), 1);
  EXPECT_EQ(root.successNode->NodeIndex(), 2);
  EXPECT_FALSE(root.failNode);
  EXPECT_FALSE(root.runningNode);

  auto state = tree->Initialize();
  tree->Run(state);
  EXPECT_EQ(tree->Result(), F) << "the condition fails and there is no fail branch";
  CustomValue ignored;
  EXPECT_FALSE(tree->BlackBoard().TryGetValue("ran", false, ignored));
}

// The sub graph's root takes the number the sub-graph node would have had, and the outer tree's blackboard.
TEST_F(GraphBuildTest, SubGraphBuildsItsRootInPlace) {
  auto inner = std::make_shared<BehaviourTreeGraph>();
  SetLeaf(*inner, "fromInner", 4);
  auto* sequencer = graph.AddNode<SequencerGraphNode>();
  auto* sub = graph.AddNode<BehaviourTreeSubGraphNode>();
  sub->subGraph = inner;
  AddChild(*sequencer, *sub);
  AddChild(*sequencer, SetLeaf(graph, "fromOuter", 5));
  // The sub-graph node itself is not counted: sequencer 0, inner leaf 1, outer leaf 2.
  EXPECT_EQ(sequencer->Size(), 3);

  auto tree = graph.Build();
  EXPECT_EQ(tree->size, 3);
  const auto& root = dynamic_cast<const CompositeNode&>(tree->Root());
  EXPECT_EQ(root.Children()[0]->NodeIndex(), 1);
  EXPECT_EQ(root.Children()[1]->NodeIndex(), 2);
  auto state = tree->Initialize();
  tree->Run(state);
  EXPECT_EQ(IntOf(*tree, "fromInner"), 4);
  EXPECT_EQ(IntOf(*tree, "fromOuter"), 5);
}

TEST_F(GraphBuildTest, ResultReplacerDefaultsKeepTheChildsResult) {
  auto* replacer = graph.AddNode<ResultReplacerGraphNode>();
  auto* condition = graph.AddNode<BBBoolConditionGraphNode>();
  // The wanted true is not on the blackboard, so the condition fails, and the replacer passes
  // Failure on until FromFailure is changed.
  condition->BBValue.customValue.valueBool = true;
  Connect(*replacer, DecoratorGraphNode::kChildPort, *condition);
  auto tree = graph.Build();
  auto state = tree->Initialize();
  tree->Run(state);
  EXPECT_EQ(tree->Result(), F);
  replacer->FromFailure = R;
  // Building again picks up the change. The old state still fits, as both trees have two nodes and
  // the first run left nothing running.
  auto replaced = graph.Build();
  replaced->Run(state);
  EXPECT_EQ(replaced->Result(), R);
}

TEST_F(GraphBuildTest, EachBuildHasItsOwnLocalsAndSharesTheGlobals) {
  graph.variables = {{"hp", {}}};
  graph.variables[0].value.valueInt = 3;
  auto* change = graph.AddNode<BBIntChangeGraphNode>();
  change->blackBoardValue.valueName = "hp";
  change->changeNumber = -1;
  // Each Build starts from the graph's variables, so the -1 takes hp from 3 to 2 in the first tree
  // and leaves 3 in the second.
  auto first = graph.Build();
  auto second = graph.Build();
  auto state = first->Initialize();
  first->Run(state);
  EXPECT_EQ(IntOf(*first, "hp"), 2);
  EXPECT_EQ(IntOf(*second, "hp"), 3);
  // A default value is enough, as only the presence of the name is checked through the other tree.
  first->SetBBValue("shared", {}, true);
  CustomValue seen;
  EXPECT_TRUE(second->BlackBoard().TryGetValue("shared", true, seen));
}

TEST_F(GraphBuildTest, SetAsRootCutsTheNodeFromItsParent) {
  auto* top = graph.AddNode<InverterGraphNode>();
  auto* leaf = &SetLeaf(graph, "x", 1);
  Connect(*top, DecoratorGraphNode::kChildPort, *leaf);
  leaf->SetAsRoot();
  EXPECT_EQ(graph.Root(), leaf);
  EXPECT_TRUE(leaf->IsRoot());
  EXPECT_FALSE(top->IsRoot());
  EXPECT_FALSE(top->GetOutputPort(DecoratorGraphNode::kChildPort)->IsConnected());
  // An open port counts as 0 nodes here; it is Build that refuses an open port where a child is
  // required.
  EXPECT_EQ(top->GetNodeSize(DecoratorGraphNode::kChildPort), 0);
  // The inverter stays in the graph but can no longer be reached from the root, so it is not
  // built.
  EXPECT_EQ(graph.Build()->size, 1);
}

TEST_F(GraphBuildTest, OnlyTreeGraphNodeKindsAreAdded) {
  // A plain graph node without the tree-node base: AddNode answers with null and stores nothing,
  // so code that may pass such a type has to check the result.
  struct Note : NodeGraphNs::Node {};
  EXPECT_EQ(graph.AddNode<Note>(), nullptr);
  EXPECT_TRUE(graph.nodes().empty());
  EXPECT_EQ(graph.Root(), nullptr);
}

}  // namespace
