#pragma once
namespace GameLib::BT {
// Registers the behaviour trees' enum member names, node kinds and the globals' configuration type.
void RegisterBehaviourTreeTypes();
}  // namespace GameLib::BT
