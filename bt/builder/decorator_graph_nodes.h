/*
 * Describes the graph side of decorators. The base owns the port, the size and the build order,
 * while a derived kind supplies BuildNode and its own settings. Visit exposes those settings by
 * field name.
 */
#pragma once
// Decorator kinds: one output port "child".
#include <string_view>

#include "bt/builder/behaviour_tree_graph_node.h"

namespace Quorven::BT::Builder {

class DecoratorGraphNode : public BehaviourTreeGraphNode {
 public:
  static constexpr std::string_view kChildPort = "child";

  DecoratorGraphNode();
  // One slot for the decorator itself; an unconnected child adds 0.
  int Size() const override { return 1 + GetNodeSize(kChildPort); }
  std::vector<ChildPort> ChildPorts() const override { return {{std::string(kChildPort), true}}; }

 protected:
  NodePtr ProtectedBuild(int& index) override;
  // Receives the decorator's own number, not the running count, which has already passed the
  // child.
  virtual NodePtr BuildNode(NodePtr child, int index) = 0;

  BehaviourTreeGraphConnection child;
};

class InverterGraphNode : public DecoratorGraphNode {
 protected:
  NodePtr BuildNode(NodePtr child, int index) override;
};

class ResultReplacerGraphNode : public DecoratorGraphNode {
 public:
  // The defaults map each result to itself, so an untouched replacer changes nothing.
  BehaviourTreeResult FromSuccess = BehaviourTreeResult::Success;
  BehaviourTreeResult FromFailure = BehaviourTreeResult::Failure;
  BehaviourTreeResult FromRunning = BehaviourTreeResult::Running;

  template <class V>
  void Visit(V& v) {
    v("FromSuccess", FromSuccess);
    v("FromFailure", FromFailure);
    v("FromRunning", FromRunning);
  }

 protected:
  NodePtr BuildNode(NodePtr child, int index) override;
};

}  // namespace Quorven::BT::Builder
