#pragma once
// A small node-graph model: graphs own nodes, nodes own named input and output ports, and ports keep their
// connections in the order they were made. Node kinds are C++ types; the ones read from files are registered by
// name (node_kind.h).
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace NodeGraphNs {

enum class PortDirection { Input, Output };

class Node;
class NodeGraph;
struct NodeKind;

class NodePort {
 public:
  NodePort(std::string fieldName, PortDirection direction, Node& node)
      : fieldName_(std::move(fieldName)), direction_(direction), node_(&node) {}
  NodePort(const NodePort&) = delete;
  NodePort& operator=(const NodePort&) = delete;

  const std::string& fieldName() const { return fieldName_; }
  PortDirection direction() const { return direction_; }
  bool IsInput() const { return direction_ == PortDirection::Input; }
  bool IsOutput() const { return direction_ == PortDirection::Output; }
  Node& node() const { return *node_; }

  // The first connection made, or null.
  NodePort* Connection() const { return connections_.empty() ? nullptr : connections_.front(); }
  const std::vector<NodePort*>& GetConnections() const { return connections_; }
  bool IsConnected() const { return !connections_.empty(); }
  bool IsConnectedTo(const NodePort& other) const;

  // Joins an output to an input of the same graph, then calls both nodes' connection hooks. Throws
  // std::invalid_argument for two ports of one direction, ports of different graphs or a pair already joined.
  void Connect(NodePort& other);
  // Unjoins the pair (nothing when they are not joined).
  void Disconnect(NodePort& other);

 private:
  std::string fieldName_;
  PortDirection direction_;
  Node* node_;
  std::vector<NodePort*> connections_;
};

class Node {
 public:
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeGraph* graph() const { return graph_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  NodePort* GetPort(std::string_view fieldName) const;
  NodePort* GetInputPort(std::string_view fieldName) const;
  NodePort* GetOutputPort(std::string_view fieldName) const;
  const std::vector<std::unique_ptr<NodePort>>& Ports() const { return ports_; }
  // A port named after data rather than code (numbered children...). Throws std::invalid_argument when the name
  // is taken.
  NodePort& AddDynamicPort(std::string fieldName, PortDirection direction) {
    return AddPort(std::move(fieldName), direction);
  }

  // Hooks the graph calls: once the node's ports, settings and connections are in place; when a port's value is
  // asked for (none by default); after a connection to one of its ports is made.
  virtual void Init() {}
  virtual std::any GetValue(const NodePort& port) const {
    (void)port;
    return {};
  }
  virtual void OnCreateConnection(NodePort& from, NodePort& to) {
    (void)from;
    (void)to;
  }

 protected:
  Node() = default;
  // Ports every node of a kind has, added by its constructor.
  NodePort& AddPort(std::string fieldName, PortDirection direction);

 private:
  friend class NodeGraph;
  NodeGraph* graph_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<NodePort>> ports_;
};

class NodeGraph {
 public:
  NodeGraph() = default;
  virtual ~NodeGraph();
  NodeGraph(const NodeGraph&) = delete;
  NodeGraph& operator=(const NodeGraph&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Adds a node of that kind, named after the kind; a graph may refuse a kind and return null.
  virtual Node* AddNode(const NodeKind& kind);
  template <class T>
  T* AddNode();

  const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }

 protected:
  Node* Adopt(std::unique_ptr<Node> node, std::string_view kindName);

 private:
  std::string name_;
  std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace NodeGraphNs

#include "bt/graph/node_kind.h"

template <class T>
T* NodeGraphNs::NodeGraph::AddNode() {
  return dynamic_cast<T*>(AddNode(NodeKind::Of<T>()));
}
