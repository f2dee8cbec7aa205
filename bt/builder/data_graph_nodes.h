#pragma once
// Data kinds hold values for the graph's editor: they build nothing, report no port value and are never part of a
// tree. LeafGraphNode is the base a leaf kind would derive from; none does.
#include <cstdint>

#include "bt/blackboard/custom_value.h"
#include "bt/builder/behaviour_tree_graph_node.h"

namespace Quorven::BT::Builder {

class LeafGraphNode : public BehaviourTreeGraphNode {};

class DataGraphNode : public BehaviourTreeGraphNode {
 public:
  bool IsTreeNode() const override { return false; }

 protected:
  NodePtr ProtectedBuild(int&) override { return nullptr; }
};

// A data kind holding one value, under the field name its editor gives every one of them.
template <class T>
class ValueGraphNode : public DataGraphNode {
 public:
  T floatValue{};
  template <class V>
  void Visit(V& v) {
    v("floatValue", floatValue);
  }
};

class FloatInputGraphNode : public ValueGraphNode<float> {};
class FloatOutputGraphNode : public ValueGraphNode<float> {};
class IntInputGraphNode : public ValueGraphNode<std::int32_t> {};

class IntOutputGraphNode : public DataGraphNode {
 public:
  Blackboard::BlackBoardValue floatValue;
  Blackboard::CustomValue customValue;
  Blackboard::BlackBoardSetValue customSetValue;
  template <class V>
  void Visit(V& v) {
    v("floatValue", floatValue);
    v("customValue", customValue);
    v("customSetValue", customSetValue);
  }
};

}  // namespace Quorven::BT::Builder
