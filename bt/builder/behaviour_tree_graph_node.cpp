/*
 * Supplies the steps shared by the build of graph nodes into numbered runtime nodes. Build takes a
 * number and hands over to the kind's ProtectedBuild, which comes back here through BuildPort for
 * connected children. GetNodeSize follows the same connections, so sizes and numbers are derived
 * from one shape of tree.
 */
#include "bt/builder/behaviour_tree_graph_node.h"

#include "bt/builder/behaviour_tree_graph.h"

namespace Quorven::BT::Builder {

BehaviourTreeGraphNode::BehaviourTreeGraphNode() {
  AddPort(std::string(kParentPort), NodeGraphNs::PortDirection::Input);
}

void BehaviourTreeGraphNode::Init() {
  if (std::string nice = NiceName(); !nice.empty()) SetName(std::move(nice));
}

NodePtr BehaviourTreeGraphNode::Build(int& index) {
  // Tested before the count moves, so a node that builds nothing uses up no number.
  if (AllowedType() != nullptr) return nullptr;
  // The caller holds the last number given out: with 4 coming in, this node is 5 and its first
  // child 6.
  index += 1;
  NodePtr node = ProtectedBuild(index);
  // Sub graphs' nodes too take the blackboard of the outer graph's build.
  if (node) {
    if (const auto* board = BehaviourTreeGraph::CurrentBuildBlackBoard()) node->SetBlackBoard(*board);
  }
  return node;
}

void BehaviourTreeGraphNode::SetAsRoot() {
  if (auto* treeGraph = dynamic_cast<BehaviourTreeGraph*>(graph())) treeGraph->SetRoot(this);
  NodeGraphNs::NodePort* parentPort = GetInputPort(kParentPort);
  if (NodeGraphNs::NodePort* connection = parentPort->Connection()) parentPort->Disconnect(*connection);
}

BehaviourTreeGraphNode* BehaviourTreeGraphNode::ConnectedNode(std::string_view portName) const {
  const NodeGraphNs::NodePort* port = GetOutputPort(portName);
  // A missing port, an unconnected port and a neighbour of another class all end as null.
  const NodeGraphNs::NodePort* connection = port ? port->Connection() : nullptr;
  return connection ? dynamic_cast<BehaviourTreeGraphNode*>(&connection->node()) : nullptr;
}

int BehaviourTreeGraphNode::GetNodeSize(std::string_view portName) const {
  const BehaviourTreeGraphNode* node = ConnectedNode(portName);
  return node ? node->Size() : 0;
}

NodePtr BehaviourTreeGraphNode::BuildPort(std::string_view portName, int& index) const {
  BehaviourTreeGraphNode* node = ConnectedNode(portName);
  return node ? node->Build(index) : nullptr;
}

}  // namespace Quorven::BT::Builder
