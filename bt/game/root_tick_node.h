#pragma once
// Counts the ticks in a blackboard entry (0 on the first), then runs its child.
#include <string>
#include <string_view>

#include "bt/blackboard/custom_value.h"
#include "bt/builder/behaviour_tree_graph_node.h"

namespace GameLib::BT {

class RootTickNode : public Quorven::BT::BehaviourTreeNode {
 public:
  RootTickNode(int index, std::string key, bool isGlobal, Quorven::BT::NodePtr node)
      : BehaviourTreeNode(index), key(std::move(key)), isGlobal(isGlobal), node(std::move(node)) {}
  // Without a child it counts and fails.
  Quorven::BT::BehaviourTreeResult Update(Quorven::BT::NodeStates states) override;

  const std::string key;
  const bool isGlobal;
  const Quorven::BT::NodePtr node;
};

class RootTickGraphNode : public Quorven::BT::Builder::BehaviourTreeGraphNode {
 public:
  static constexpr std::string_view kChildPort = "childNode";

  RootTickGraphNode();
  int Size() const override { return 1 + GetNodeSize(kChildPort); }
  std::vector<Quorven::BT::Builder::ChildPort> ChildPorts() const override {
    return {{std::string(kChildPort), true}};
  }

  // Its name and scope are used.
  Quorven::BT::Blackboard::BlackBoardValue tickKey;

  template <class V>
  void Visit(V& v) {
    v("tickKey", tickKey);
  }

 protected:
  Quorven::BT::NodePtr ProtectedBuild(int& index) override;

  Quorven::BT::Builder::BehaviourTreeGraphConnection childNode;
};

}  // namespace GameLib::BT
