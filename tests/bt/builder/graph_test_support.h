#pragma once
// Builds behaviour-tree graphs in code, as the graph files would.
#include <string>
#include <string_view>

#include "bt/builder/behaviour_tree_graph.h"
#include "bt/builder/composite_graph_nodes.h"
#include "bt/game/action/bb_set_node.h"

namespace bttest {

using Quorven::BT::Builder::BehaviourTreeGraph;
using Quorven::BT::Builder::BehaviourTreeGraphNode;

// Joins `parent`'s output port to `child`'s "parent" port.
inline void Connect(BehaviourTreeGraphNode& parent, std::string_view port, BehaviourTreeGraphNode& child) {
  parent.GetOutputPort(port)->Connect(*child.GetInputPort(BehaviourTreeGraphNode::kParentPort));
}

// Joins the next numbered child port of a composite to `child`.
inline void AddChild(Quorven::BT::Builder::CompositeGraphNode& composite, BehaviourTreeGraphNode& child) {
  composite.AddChildPort().Connect(*child.GetInputPort(BehaviourTreeGraphNode::kParentPort));
}

// A leaf that writes `value` into the local int `key`.
inline GameLib::BT::Action::BBSetGraphNode& SetLeaf(BehaviourTreeGraph& graph, std::string key, int value) {
  auto* node = graph.AddNode<GameLib::BT::Action::BBSetGraphNode>();
  node->value.valueName = std::move(key);
  node->value.customValue.valueInt = value;
  return *node;
}

}  // namespace bttest
