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

class FloatInputGraphNode : public DataGraphNode {
 public:
  float floatValue = 0;
  template <class V>
  void Visit(V& v) {
    v("floatValue", floatValue);
  }
};

class FloatOutputGraphNode : public DataGraphNode {
 public:
  float floatValue = 0;
  template <class V>
  void Visit(V& v) {
    v("floatValue", floatValue);
  }
};

class IntInputGraphNode : public DataGraphNode {
 public:
  std::int32_t floatValue = 0;
  template <class V>
  void Visit(V& v) {
    v("floatValue", floatValue);
  }
};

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
