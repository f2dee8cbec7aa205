/*
 * Forwards size and build to the root of the referenced graph, giving 0 or null when there is
 * none.
 */
#include "bt/builder/sub_graph_node.h"

namespace Quorven::BT::Builder {

int BehaviourTreeSubGraphNode::Size() const { return subGraph && subGraph->Root() ? subGraph->Root()->Size() : 0; }

NodePtr BehaviourTreeSubGraphNode::ProtectedBuild(int& index) {
  // Gives back the number Build has just taken: 4 became 5, returns to 4, and the sub graph's root
  // then takes 5.
  index -= 1;
  return subGraph && subGraph->Root() ? subGraph->Root()->Build(index) : nullptr;
}

}  // namespace Quorven::BT::Builder
