/*
 * Builds decorators around the one node on the child port. The base builds the child and passes it
 * to BuildNode, where each kind creates its runtime node.
 */
#include "bt/builder/decorator_graph_nodes.h"

#include "bt/decorator_nodes.h"

namespace Quorven::BT::Builder {

DecoratorGraphNode::DecoratorGraphNode() { AddPort(std::string(kChildPort), NodeGraphNs::PortDirection::Output); }

NodePtr DecoratorGraphNode::ProtectedBuild(int& index) {
  // Saved because BuildPort moves index past the child's whole subtree.
  const int own = index;
  return BuildNode(BuildPort(kChildPort, index), own);
}

NodePtr InverterGraphNode::BuildNode(NodePtr child, int index) {
  return std::make_unique<InverterNode>(std::move(child), index);
}

NodePtr ResultReplacerGraphNode::BuildNode(NodePtr child, int index) {
  return std::make_unique<ResultReplacerNode>(std::move(child), index, FromSuccess, FromFailure, FromRunning);
}

}  // namespace Quorven::BT::Builder
