#pragma once
// Composite kinds: one numbered output port "children {i}" per child, counted when the node is initialised.
#include <vector>

#include "bt/builder/behaviour_tree_graph_node.h"

namespace Quorven::BT::Builder {

class CompositeGraphNode : public BehaviourTreeGraphNode {
 public:
  // The name of child port `position`: "children 0", "children 1", ...
  static std::string ChildPortName(int position);

  // Counts the consecutive numbered child ports from 0.
  void Init() override;
  int Size() const override;
  std::vector<ChildPort> ChildPorts() const override;

  // Adds the next numbered child port and counts it.
  NodeGraphNs::NodePort& AddChildPort();

  int ChildrenCount() const { return childrenCount; }

 protected:
  NodePtr ProtectedBuild(int& index) override;
  virtual NodePtr BuildNode(std::vector<NodePtr> children, int index) = 0;

  std::vector<BehaviourTreeGraphConnection> children;
  int childrenCount = 0;
};

class SelectorGraphNode : public CompositeGraphNode {
 protected:
  NodePtr BuildNode(std::vector<NodePtr> children, int index) override;
};

class ActiveSelectorGraphNode : public CompositeGraphNode {
 protected:
  NodePtr BuildNode(std::vector<NodePtr> children, int index) override;
};

class SequencerGraphNode : public CompositeGraphNode {
 protected:
  NodePtr BuildNode(std::vector<NodePtr> children, int index) override;
};

}  // namespace Quorven::BT::Builder
