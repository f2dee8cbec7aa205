#pragma once
// What makes a graph buildable: a root; every required child port connected to a tree node (never a data node);
// every sub-graph node with a graph that has a root; no cycle, inside one graph or through sub graphs; and at most
// kMaxTreeNodes nodes and kMaxTreeDepth levels once sub graphs and nodes shared by several parents are expanded.
#include "bt/builder/behaviour_tree_graph.h"

namespace Quorven::BT::Builder {

inline constexpr int kMaxTreeNodes = 10000;
inline constexpr int kMaxTreeDepth = 256;

// Throws BehaviourTreeGraphError naming the first fault found. Stops counting past the limits, so a graph that
// would expand to millions of nodes is refused as quickly as a small one.
void CheckBuildable(const BehaviourTreeGraph& graph);

}  // namespace Quorven::BT::Builder
