#pragma once
// Stands for another graph's root: builds it in its own place and takes no number of its own.
#include <memory>
#include <string>

#include "bt/builder/behaviour_tree_graph.h"

namespace Quorven::BT::Builder {

class BehaviourTreeSubGraphNode : public BehaviourTreeGraphNode {
 public:
  int Size() const override;

  // Files name the sub graph's resource; the graph loader resolves the name into subGraph.
  template <class V>
  void Visit(V& v) {
    v("subGraph", subGraphName);
  }

  std::shared_ptr<BehaviourTreeGraph> subGraph;
  std::string subGraphName;

 protected:
  NodePtr ProtectedBuild(int& index) override;
};

}  // namespace Quorven::BT::Builder
