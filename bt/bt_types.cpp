/*
 * Fills the engine's and the node graph's registries with what behaviour trees are known by: the
 * member names of two enums, the configuration type that holds the blackboard globals, and the
 * graph node kinds. One public function does all of it and keeps no state of its own.
 */
#include "bt/bt_types.h"

#include "bt/blackboard/black_board_global_variables.h"
#include "bt/builder/composite_graph_nodes.h"
#include "bt/builder/data_graph_nodes.h"
#include "bt/builder/decorator_graph_nodes.h"
#include "bt/builder/sub_graph_node.h"
#include "bt/game/action/bb_set_node.h"
#include "bt/game/bb_int_change_node.h"
#include "bt/game/condition/bb_bool_condition_node.h"
#include "bt/game/condition/bb_int_condition_node.h"
#include "bt/game/condition_branch_node.h"
#include "bt/game/root_tick_node.h"
#include "bt/graph/node_kind.h"
#include "engine/core/type_names.h"
#include "engine/scene/config_object.h"

namespace GameLib::BT {
namespace {

// The comma fold registers the kinds one after another, left to right. Each goes under the short
// name derived from its C++ type, so renaming a class also changes the name it is registered
// under.
template <class... Kinds>
void RegisterNodeKinds() {
  (NodeGraphNs::NodeKindRegistry::Register<Kinds>(eng::ShortTypeName<Kinds>()), ...);
}

}  // namespace

void RegisterBehaviourTreeTypes() {
  using Quorven::BT::BehaviourTreeResult;
  // The pairs are written out by hand, so a new enumerator needs its own pair here.
  eng::RegisterEnumNames<BehaviourTreeResult>({{BehaviourTreeResult::Success, "Success"},
                                               {BehaviourTreeResult::Failure, "Failure"},
                                               {BehaviourTreeResult::Running, "Running"}});
  using Quorven::BT::Blackboard::CustomValueType;
  // Graph files use these names in "valueType", for example "Bool", so changing one affects
  // existing files.
  eng::RegisterEnumNames<CustomValueType>({{CustomValueType::Int, "Int"},
                                           {CustomValueType::Float, "Float"},
                                           {CustomValueType::String, "String"},
                                           {CustomValueType::SceneEntity, "SceneEntity"},
                                           {CustomValueType::AssetEntity, "AssetEntity"},
                                           {CustomValueType::Bool, "Bool"}});
  eng::ConfigObjectRegistry::Register<Quorven::BT::Blackboard::BlackBoardGlobalVariables>(
      "BlackBoardGlobalVariables");

  using namespace Quorven::BT::Builder;
  // A new graph node class has to join this list to be registered here.
  RegisterNodeKinds<BehaviourTreeSubGraphNode, SelectorGraphNode, ActiveSelectorGraphNode, SequencerGraphNode,
                    InverterGraphNode, ResultReplacerGraphNode, FloatInputGraphNode, FloatOutputGraphNode,
                    IntInputGraphNode, IntOutputGraphNode, BBIntChangeGraphNode, ConditionBranchGraphNode,
                    RootTickGraphNode, Condition::BBBoolConditionGraphNode, Condition::BBIntConditionGraphNode,
                    Action::BBSetGraphNode>();
}

}  // namespace GameLib::BT
