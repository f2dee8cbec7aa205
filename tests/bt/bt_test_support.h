#pragma once
// Behaviour-tree tests: a headless engine (node runs read its clock) with an asset root of the test's own, and a
// scripted leaf that records its calls.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bt/behaviour_tree_node.h"
#include "bt/blackboard/black_board.h"
#include "bt/blackboard/custom_value.h"
#include "engine/core/time.h"
#include "engine/scene/asset_test_fixture.h"

namespace bttest {

using Quorven::BT::BehaviourTreeResult;
constexpr BehaviourTreeResult S = BehaviourTreeResult::Success;
constexpr BehaviourTreeResult F = BehaviourTreeResult::Failure;
constexpr BehaviourTreeResult R = BehaviourTreeResult::Running;

inline Quorven::BT::Blackboard::CustomValue Int(int value) {
  Quorven::BT::Blackboard::CustomValue v;
  v.valueType = Quorven::BT::Blackboard::CustomValueType::Int;
  v.valueInt = value;
  return v;
}

inline Quorven::BT::Blackboard::CustomValue Bool(bool value) {
  Quorven::BT::Blackboard::CustomValue v;
  v.valueType = Quorven::BT::Blackboard::CustomValueType::Bool;
  v.valueBool = value;
  return v;
}

// The entry of that name, failing the test when it is absent.
inline Quorven::BT::Blackboard::CustomValue ValueOf(const Quorven::BT::Blackboard::BlackBoard& board,
                                                    const std::string& key, bool isGlobal = false) {
  Quorven::BT::Blackboard::CustomValue value;
  EXPECT_TRUE(board.TryGetValue(key, isGlobal, value)) << key;
  return value;
}

// Calls in order: "A+" initialise, "A" update, "A-" finalise.
using Trace = std::vector<std::string>;

// Returns its script's results in turn, the last one again once the script is used up.
class ScriptedLeaf : public Quorven::BT::BehaviourTreeNode {
 public:
  ScriptedLeaf(int index, std::string name, std::vector<BehaviourTreeResult> script, Trace& trace)
      : BehaviourTreeNode(index), name_(std::move(name)), script_(std::move(script)), trace_(trace) {}
  void Initialize(Quorven::BT::NodeStates) override { trace_.push_back(name_ + "+"); }
  BehaviourTreeResult Update(Quorven::BT::NodeStates) override {
    trace_.push_back(name_);
    const std::size_t at = std::min(updates_++, script_.size() - 1);
    return script_[at];
  }
  void Finalize(Quorven::BT::NodeStates) override { trace_.push_back(name_ + "-"); }

 private:
  std::string name_;
  std::vector<BehaviourTreeResult> script_;
  Trace& trace_;
  std::size_t updates_ = 0;
};

class BehaviourTreeTest : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    std::filesystem::create_directories(assetRoot() / "Resources");
  }

  void WriteResource(const std::string& relative, const std::string& text) {
    WriteAsset("Resources/" + relative, text);
  }

  std::unique_ptr<ScriptedLeaf> Leaf(int index, std::string name, std::vector<BehaviourTreeResult> script) {
    return std::make_unique<ScriptedLeaf>(index, std::move(name), std::move(script), trace);
  }

  Trace trace;
};

}  // namespace bttest
