/*
 * Joins nodes through pairs of ports and keeps both ends in step: a connection is a pointer in
 * each port's list, written and erased together. The graph owns its nodes and the nodes own their
 * ports, so the pointers in those lists own nothing. A node has to be adopted by a graph before
 * its ports are connected, because Connect compares the graphs of the two nodes.
 */
#include "bt/graph/node_graph.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace NodeGraphNs {
namespace {

// Erasing one match is enough because Connect refuses a pair that is already joined. The remaining
// connections keep their order, on which NodePort::Connection depends.
void Unlink(std::vector<NodePort*>& connections, const NodePort* port) {
  const auto it = std::find(connections.begin(), connections.end(), port);
  if (it != connections.end()) connections.erase(it);
}

}  // namespace

bool NodePort::IsConnectedTo(const NodePort& other) const {
  return std::find(connections_.begin(), connections_.end(), &other) != connections_.end();
}

void NodePort::Connect(NodePort& other) {
  // All three checks come before the first change, so a refused connection leaves both lists as
  // they were.
  if (direction_ == other.direction_) {
    throw std::invalid_argument(fmt::format("ports '{}' and '{}' are both {}", fieldName_, other.fieldName_,
                                            IsInput() ? "inputs" : "outputs"));
  }
  if (node_->graph() != other.node_->graph()) {
    throw std::invalid_argument(fmt::format("ports '{}' and '{}' belong to different graphs", fieldName_,
                                            other.fieldName_));
  }
  if (IsConnectedTo(other)) {
    throw std::invalid_argument(fmt::format("ports '{}' and '{}' are already connected", fieldName_,
                                            other.fieldName_));
  }
  connections_.push_back(&other);
  other.connections_.push_back(this);
  // Either end may be the caller; the hooks still get the output first. Both lists are already
  // filled here, so a hook sees the new connection from either side.
  NodePort& output = IsOutput() ? *this : other;
  NodePort& input = IsOutput() ? other : *this;
  output.node().OnCreateConnection(output, input);
  input.node().OnCreateConnection(output, input);
}

void NodePort::Disconnect(NodePort& other) {
  Unlink(connections_, &other);
  Unlink(other.connections_, this);
}

NodePort* Node::GetPort(std::string_view fieldName) const {
  for (const auto& port : ports_) {
    if (port->fieldName() == fieldName) return port.get();
  }
  return nullptr;
}

NodePort* Node::GetInputPort(std::string_view fieldName) const {
  NodePort* port = GetPort(fieldName);
  return port && port->IsInput() ? port : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view fieldName) const {
  NodePort* port = GetPort(fieldName);
  return port && port->IsOutput() ? port : nullptr;
}

NodePort& Node::AddPort(std::string fieldName, PortDirection direction) {
  // Names are unique across both directions, which lets GetPort search by name alone.
  if (GetPort(fieldName)) throw std::invalid_argument(fmt::format("port '{}' exists already", fieldName));
  ports_.push_back(std::make_unique<NodePort>(std::move(fieldName), direction, *this));
  return *ports_.back();
}

NodeGraph::~NodeGraph() {
  // Nodes go together, so no port outlives a port it points at; the lists need no unlinking.
  nodes_.clear();
}

Node* NodeGraph::AddNode(const NodeKind& kind) { return Adopt(kind.create(), kind.name); }

Node* NodeGraph::Adopt(std::unique_ptr<Node> node, std::string_view kindName) {
  node->graph_ = this;
  node->SetName(std::string(kindName));
  nodes_.push_back(std::move(node));
  // The vector holds owning pointers, so this address stays valid when later nodes make it grow.
  return nodes_.back().get();
}

}  // namespace NodeGraphNs
