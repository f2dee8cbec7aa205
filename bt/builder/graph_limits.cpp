/*
 * Walks a graph depth first, as a build would expand it, and throws at the first fault.
 * CheckBuildable starts the walk at the root on level 1. Visit checks a node and then its
 * children, while VisitSubGraph steps into another graph. Two stacks, of open graphs and of
 * ancestor nodes, serve to find cycles, and a running count bounds the expanded size.
 */
#include "bt/builder/graph_limits.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "bt/builder/sub_graph_node.h"

namespace Quorven::BT::Builder {
namespace {

class LimitWalk {
 public:
  // The outer graph is on the stack from the start, so a sub graph leading back to it is caught as
  // well.
  explicit LimitWalk(const BehaviourTreeGraph& graph) { graphs_.push_back(&graph); }

  void Visit(const BehaviourTreeGraphNode& node, int depth) {
    if (const auto* sub = dynamic_cast<const BehaviourTreeSubGraphNode*>(&node)) return VisitSubGraph(*sub, depth);
    // Children are checked with their port named; this catches a graph's root.
    if (!node.IsTreeNode()) Fail("data node '{}' cannot be part of a tree", node.name());
    // Only ancestors are on the path, so a node shared by two parents passes. Testing this before
    // the limits reports a repeated ancestor as a cycle.
    if (Contains(path_, &node)) Fail("node '{}' is its own descendant", node.name());
    // The count is never lowered, so a shared node counts once per parent that reaches it. Node
    // 10000 passes and node 10001 fails.
    if (++count_ > kMaxTreeNodes) Fail("the tree has more than {} nodes", kMaxTreeNodes);
    if (depth > kMaxTreeDepth) Fail("the tree is deeper than {} levels (at node '{}')", kMaxTreeDepth, node.name());
    path_.push_back(&node);
    for (const ChildPort& port : node.ChildPorts()) {
      const NodeGraphNs::NodePort* output = node.GetOutputPort(port.name);
      const NodeGraphNs::NodePort* connection = output ? output->Connection() : nullptr;
      if (!connection) {
        if (port.required) Fail("port '{}' of node '{}' is not connected", port.name, node.name());
        continue;
      }
      const auto* child = dynamic_cast<const BehaviourTreeGraphNode*>(&connection->node());
      if (!child) Fail("port '{}' of node '{}' leads to a node that is not a tree node", port.name, node.name());
      if (!child->IsTreeNode()) {
        Fail("port '{}' of node '{}' leads to data node '{}'", port.name, node.name(), child->name());
      }
      Visit(*child, depth + 1);
    }
    // Taken off again so that siblings do not see this node as an ancestor.
    path_.pop_back();
  }

 private:
  // A sub-graph node takes no level and no number: its graph's root stands in its place.
  void VisitSubGraph(const BehaviourTreeSubGraphNode& node, int depth) {
    const BehaviourTreeGraph* sub = node.subGraph.get();
    if (!sub) Fail("sub-graph node '{}' has no graph", node.name());
    if (!sub->Root()) Fail("sub-graph node '{}': graph '{}' has no root", node.name(), sub->name());
    if (Contains(graphs_, sub)) Fail("graph '{}' contains itself through sub-graph node '{}'", sub->name(), node.name());
    graphs_.push_back(sub);
    // Same depth as the sub-graph node, because that node adds no level.
    Visit(*sub->Root(), depth);
    graphs_.pop_back();
  }

  template <class T>
  static bool Contains(const std::vector<const T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  template <class... A>
  [[noreturn]] void Fail(fmt::format_string<A...> format, A&&... args) const {
    // Names the outermost graph, even when the fault lies in a sub graph.
    throw BehaviourTreeGraphError(
        fmt::format("cannot build graph '{}': {}", graphs_.front()->name(), fmt::format(format, std::forward<A>(args)...)));
  }

  std::vector<const BehaviourTreeGraph*> graphs_;
  std::vector<const BehaviourTreeGraphNode*> path_;
  int count_ = 0;
};

}  // namespace

void CheckBuildable(const BehaviourTreeGraph& graph) {
  if (!graph.Root()) throw BehaviourTreeGraphError(fmt::format("cannot build graph '{}': it has no root", graph.name()));
  LimitWalk(graph).Visit(*graph.Root(), 1);
}

}  // namespace Quorven::BT::Builder
