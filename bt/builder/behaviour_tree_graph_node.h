#pragma once
// The base of every node of a behaviour-tree graph: an input port "parent" from the parent node, and the build of
// the runtime node it stands for. Runtime nodes are numbered in pre-order as they are built.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "bt/behaviour_tree_node.h"
#include "bt/graph/node_graph.h"

namespace Quorven::BT::Builder {

// The marker type of every port of a tree graph: no value flows through them.
struct BehaviourTreeGraphConnection {};

class BehaviourTreeGraph;

// An output port that leads to a child, and whether the tree needs it connected.
struct ChildPort {
  std::string name;
  bool required = true;
};

class BehaviourTreeGraphNode : public NodeGraphNs::Node {
 public:
  static constexpr std::string_view kParentPort = "parent";

  BehaviourTreeGraphNode();

  bool IsRoot() const { return isRoot; }
  // The name becomes NiceName when a kind gives one.
  void Init() override;

  // The number of state slots the built subtree uses.
  virtual int Size() const { return 1; }
  virtual std::string NiceName() const { return {}; }
  // A kind that is only allowed under a given type builds nothing elsewhere; none here.
  virtual const std::type_info* AllowedType() const { return nullptr; }
  // Data nodes hold values for the editor and are never part of a tree.
  virtual bool IsTreeNode() const { return true; }
  // The output ports that lead to children, in build order.
  virtual std::vector<ChildPort> ChildPorts() const { return {}; }

  // Takes the next number and builds the runtime node, with the running build's blackboard.
  NodePtr Build(int& index);
  // Makes this the graph's root and cuts it from its parent.
  void SetAsRoot();
  // The Size of the tree graph node connected to that output port; 0 when there is none.
  int GetNodeSize(std::string_view portName) const;
  // The tree graph node connected to that output port, or null.
  BehaviourTreeGraphNode* ConnectedNode(std::string_view portName) const;

 protected:
  virtual NodePtr ProtectedBuild(int& index) = 0;
  // The connected node's build, or null for an unconnected port.
  NodePtr BuildPort(std::string_view portName, int& index) const;

  BehaviourTreeGraphConnection parent;

 private:
  friend class BehaviourTreeGraph;
  bool isRoot = false;
};

}  // namespace Quorven::BT::Builder
