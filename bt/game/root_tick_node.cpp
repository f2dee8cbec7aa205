/*
 * Building turns the graph node's settings and child port into a runtime node; each Update of that
 * node stores the new count before the child runs, so the child can already read it.
 */
#include "bt/game/root_tick_node.h"

#include "engine/core/math/wrap.h"

namespace GameLib::BT {

using Quorven::BT::BehaviourTreeResult;
using Quorven::BT::Blackboard::CustomValue;
using Quorven::BT::Blackboard::CustomValueType;

BehaviourTreeResult RootTickNode::Update(Quorven::BT::NodeStates states) {
  CustomValue previous;
  const bool present = Board().TryGetValue(key, isGlobal, previous);
  CustomValue count;
  count.valueType = CustomValueType::Int;
  // No entry gives 0, a stored 0 gives 1, a stored 1 gives 2.
  count.valueInt = present ? eng::WrapAdd(previous.valueInt, 1) : 0;
  Board().SetValuie(key, count, isGlobal);
  return node ? node->Run(states) : BehaviourTreeResult::Failure;
}

RootTickGraphNode::RootTickGraphNode() { AddPort(std::string(kChildPort), NodeGraphNs::PortDirection::Output); }

Quorven::BT::NodePtr RootTickGraphNode::ProtectedBuild(int& index) {
  // The child's build shares index by reference and may move it on, so this node's number is
  // copied first.
  const int own = index;
  Quorven::BT::NodePtr child = BuildPort(kChildPort, index);
  return std::make_unique<RootTickNode>(own, tickKey.valueName, tickKey.isGlobalVariable, std::move(child));
}

}  // namespace GameLib::BT
