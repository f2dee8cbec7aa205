/*
 * Turns composite graph nodes into runtime composites. Init counts the numbered ports, and Size,
 * ChildPorts and ProtectedBuild then loop over that count, so Init must run again after the ports
 * change. ProtectedBuild gathers the built children and leaves the choice of runtime class to
 * BuildNode.
 */
#include "bt/builder/composite_graph_nodes.h"

#include <fmt/format.h>

#include "bt/composite_nodes.h"

namespace Quorven::BT::Builder {

std::string CompositeGraphNode::ChildPortName(int position) { return fmt::format("children {}", position); }

void CompositeGraphNode::Init() {
  BehaviourTreeGraphNode::Init();
  // Counting stops at the first gap: with ports 0, 1 and 3 the count is 2, and port 3 is ignored
  // until port 2 exists.
  childrenCount = 0;
  while (GetOutputPort(ChildPortName(childrenCount))) ++childrenCount;
  children.assign(static_cast<std::size_t>(childrenCount), {});
}

NodeGraphNs::NodePort& CompositeGraphNode::AddChildPort() {
  // The new name comes from the current count, so ports already present must have been counted by
  // Init first.
  NodeGraphNs::NodePort& port = AddDynamicPort(ChildPortName(childrenCount), NodeGraphNs::PortDirection::Output);
  Init();
  return port;
}

int CompositeGraphNode::Size() const {
  int size = 1;
  for (int i = 0; i < childrenCount; ++i) size += GetNodeSize(ChildPortName(i));
  return size;
}

std::vector<ChildPort> CompositeGraphNode::ChildPorts() const {
  std::vector<ChildPort> ports;
  for (int i = 0; i < childrenCount; ++i) ports.push_back({ChildPortName(i), true});
  return ports;
}

NodePtr CompositeGraphNode::ProtectedBuild(int& index) {
  // Building children advances index, so this node's own number is saved beforehand.
  const int own = index;
  std::vector<NodePtr> built;
  for (int i = 0; i < childrenCount; ++i) built.push_back(BuildPort(ChildPortName(i), index));
  return BuildNode(std::move(built), own);
}

NodePtr SelectorGraphNode::BuildNode(std::vector<NodePtr> children, int index) {
  return std::make_unique<Selector>(std::move(children), index);
}

NodePtr ActiveSelectorGraphNode::BuildNode(std::vector<NodePtr> children, int index) {
  return std::make_unique<ActiveSelector>(std::move(children), index);
}

NodePtr SequencerGraphNode::BuildNode(std::vector<NodePtr> children, int index) {
  return std::make_unique<Sequencer>(std::move(children), index);
}

}  // namespace Quorven::BT::Builder
