/*
 * Checks the way from JSON text to a loaded graph, and from there to a runnable tree. The tests
 * write small graph files into their own resource folder, name them without the .json ending, and
 * load or build them through the static resource calls. Those calls answer a fault by logging an
 * error and returning null, whereas a loader constructed over a text source throws. Where a built
 * tree is run, the values left on its blackboard show which nodes were read and executed.
 */
#include "bt/builder/behaviour_tree_graph_loader.h"

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "bt/builder/composite_graph_nodes.h"
#include "bt/builder/sub_graph_node.h"
#include "bt/bt_test_support.h"
#include "bt/game/action/bb_set_node.h"
#include "engine/scene/asset_error.h"
#include "support/case_name.h"

namespace {

using namespace bttest;
using Quorven::BT::Blackboard::CustomValue;
using Quorven::BT::Builder::BehaviourTreeGraphLoader;

class GraphLoaderTest : public BehaviourTreeTest {
 protected:
  CustomValue Local(Quorven::BT::BehaviourTree& tree, const char* key) { return ValueOf(tree.BlackBoard(), key); }
};

// The single node writes 1 to the local ran; with no root entry, it becomes the root.
constexpr const char* kLeaf = R"({"nodes": [{"id": "set", "kind": "BBSetGraphNode",
    "value": {"valueName": "ran", "customValue": {"valueType": "Int", "valueInt": 1}}}]})";

TEST_F(GraphLoaderTest, ShippedSentryCountsTicksLooksAroundThenRaisesTheAlert) {
  // This graph is not written by the test, so the test's own asset root is dropped before loading.
  eng::AssetPaths::ResetForTests();
  auto tree = BehaviourTreeGraphLoader::BuildResource("BehaviourTrees/Sentry");
  ASSERT_NE(tree, nullptr) << ::testing::PrintToString(Errors());
  EXPECT_EQ(tree->size, 8);
  auto state = tree->Initialize();
  // The values checked below are what five runs on the same state and blackboard add up to, so
  // they hold for this number of runs.
  for (int tick = 0; tick < 5; ++tick) {
    tree->Run(state);
    EXPECT_EQ(tree->Result(), S);
  }
  EXPECT_EQ(Local(*tree, "ticks").valueInt, 4);
  EXPECT_EQ(Local(*tree, "looks").valueInt, 3);
  EXPECT_TRUE(Local(*tree, "alert").valueBool);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GraphLoaderTest, RootIsTheNamedNodeOrElseTheFirst) {
  WriteResource("BT/Two.json", R"({"root": "second", "nodes": [
      {"id": "first", "kind": "BBSetGraphNode", "value": {"valueName": "first"}},
      {"id": "second", "kind": "BBSetGraphNode", "value": {"valueName": "second"}}]})");
  WriteResource("BT/One.json", kLeaf);
  auto named = BehaviourTreeGraphLoader::LoadResource("BT/Two");
  ASSERT_NE(named, nullptr);
  // The root entry is matched against node ids, and nodes() keeps the order of the file, so second
  // is found at position 1.
  EXPECT_EQ(named->Root(), named->nodes()[1].get());
  EXPECT_TRUE(named->Root()->IsRoot());
  // Casting to a reference throws when the node has another type, so a wrong kind fails the test
  // here instead of passing on a null.
  EXPECT_FALSE(dynamic_cast<const Quorven::BT::Builder::BehaviourTreeGraphNode&>(*named->nodes()[0]).IsRoot());
  auto first = BehaviourTreeGraphLoader::LoadResource("BT/One");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Root(), first->nodes()[0].get());
}

TEST_F(GraphLoaderTest, VariablesAndConfigurationReferencesAreRead) {
  WriteResource("Scenery.json", R"({"$type": "BlackBoardGlobalVariables"})");
  WriteResource("BT/Vars.json", R"({"variables": [{"valueName": "hp", "value": {"valueInt": 3}}], "nodes": [
      {"id": "set", "kind": "BBSetGraphNode",
       "value": {"valueName": "scene", "customValue": {"valueType": "AssetEntity", "valueAssetEntity": "#Scenery"}}}]})");
  // The # form refers to a configuration resource: #Scenery resolves to the Scenery.json written
  // above, and the loaded object carries that name.
  auto tree = BehaviourTreeGraphLoader::BuildResource("BT/Vars");
  ASSERT_NE(tree, nullptr) << ::testing::PrintToString(Errors());
  auto state = tree->Initialize();
  tree->Run(state);
  EXPECT_EQ(Local(*tree, "hp").valueInt, 3);
  const CustomValue scene = Local(*tree, "scene");
  ASSERT_TRUE(scene.valueAssetEntity);
  EXPECT_EQ(scene.valueAssetEntity->name(), "Scenery");
}

// The numbered ports count from 0 up to the first one missing.
TEST_F(GraphLoaderTest, CompositeCountsItsConsecutiveChildPorts) {
  WriteResource("BT/Gap.json", R"({"nodes": [
      {"id": "seq", "kind": "SequencerGraphNode", "ports": [{"name": "children 0", "direction": "output"},
                                                             {"name": "children 2", "direction": "output"}]},
      {"id": "a", "kind": "BBSetGraphNode", "value": {"valueName": "a"}},
      {"id": "c", "kind": "BBSetGraphNode", "value": {"valueName": "c"}}],
    "connections": [{"from": "seq", "output": "children 0", "to": "a", "input": "parent"},
                    {"from": "seq", "output": "children 2", "to": "c", "input": "parent"}]})");
  auto graph = BehaviourTreeGraphLoader::LoadResource("BT/Gap");
  ASSERT_NE(graph, nullptr);
  // With children 1 missing, counting stops after children 0 and the connected children 2 is left
  // out. The tree is the sequencer plus a, size 2, and c is not written.
  EXPECT_EQ(dynamic_cast<const Quorven::BT::Builder::CompositeGraphNode&>(*graph->Root()).ChildrenCount(), 1);
  auto tree = graph->Build();
  EXPECT_EQ(tree->size, 2);
  auto state = tree->Initialize();
  tree->Run(state);
  CustomValue ignored;
  EXPECT_FALSE(tree->BlackBoard().TryGetValue("c", false, ignored));
}

TEST_F(GraphLoaderTest, SubGraphNamedTwiceIsLoadedOnce) {
  WriteResource("BT/Leaf.json", kLeaf);
  WriteResource("BT/Twice.json", R"({"nodes": [
      {"id": "seq", "kind": "SequencerGraphNode", "ports": [{"name": "children 0", "direction": "output"},
                                                             {"name": "children 1", "direction": "output"}]},
      {"id": "a", "kind": "BehaviourTreeSubGraphNode", "subGraph": "BT/Leaf"},
      {"id": "b", "kind": "BehaviourTreeSubGraphNode", "subGraph": "BT/Leaf"}],
    "connections": [{"from": "seq", "output": "children 0", "to": "a", "input": "parent"},
                    {"from": "seq", "output": "children 1", "to": "b", "input": "parent"}]})");
  auto graph = BehaviourTreeGraphLoader::LoadResource("BT/Twice");
  ASSERT_NE(graph, nullptr);
  using Quorven::BT::Builder::BehaviourTreeSubGraphNode;
  const auto& a = dynamic_cast<const BehaviourTreeSubGraphNode&>(*graph->nodes()[1]);
  const auto& b = dynamic_cast<const BehaviourTreeSubGraphNode&>(*graph->nodes()[2]);
  // Both nodes point at one graph object, since the loader keeps what it has loaded. Building
  // still expands each use: 1 sequencer + 2 leaves = 3.
  EXPECT_EQ(a.subGraph, b.subGraph);
  EXPECT_EQ(graph->Build()->size, 3);
}

struct LoadFaultCase {
  std::string name;
  std::string text;  // of "BT/Main"; "BT/Back" names it back, "BT/Leaf" is a single leaf
  // Matched as a substring of the logged error, so a case may give just the telling part.
  std::string message;
};

class GraphLoadFaultTest : public GraphLoaderTest, public ::testing::WithParamInterface<LoadFaultCase> {};

TEST_P(GraphLoadFaultTest, LogsTheProblemAndLoadsNothing) {
  WriteResource("BT/Main.json", GetParam().text);
  // The helper graphs are written for each case, whether its text refers to them or not.
  WriteResource("BT/Leaf.json", kLeaf);
  WriteResource("BT/Back.json", R"({"nodes": [{"id": "s", "kind": "BehaviourTreeSubGraphNode", "subGraph": "BT/Main"}]})");
  // BuildResource covers both stages, so a case may fail while loading or later while building.
  EXPECT_EQ(BehaviourTreeGraphLoader::BuildResource("BT/Main"), nullptr);
  // Exactly one error: a fault in a nested graph must not be logged again for the graph that names
  // it.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find(GetParam().message), std::string::npos) << Errors()[0];
}

// The nodes are not connected, so a tree built from the first one would have size 1. This reaches
// the limit on nodes in a file, not the one on the size of a tree.
std::string ManyLeaves(int count) {
  std::string nodes;
  for (int i = 0; i < count; ++i) {
    // Doubled braces are literal ones to fmt. The comma goes before each node but the first, which
    // keeps the list valid JSON.
    nodes += fmt::format(R"({}{{"id": "n{}", "kind": "BBSetGraphNode"}})", i ? "," : "", i);
  }
  return fmt::format(R"({{"nodes": [{}]}})", nodes);
}

// The cases cover reading (broken JSON, an unknown root, a missing resource), nesting (a graph
// that leads back to itself is reported with the chain of names that closes the loop) and building
// (no root, an open port, a variable given twice). The last case uses 10001 nodes, the first count
// over the limit of 10000.
INSTANTIATE_TEST_SUITE_P(
    Faults, GraphLoadFaultTest,
    ::testing::Values(
        LoadFaultCase{"not json", "{\"nodes\": [", "BT/Main.json: not valid JSON"},
        LoadFaultCase{"sub graph naming its owner",
                      R"({"nodes": [{"id": "s", "kind": "BehaviourTreeSubGraphNode", "subGraph": "BT/Back"}]})",
                      "node graph 'BT/Main' contains itself through its sub graphs (BT/Main > BT/Back > BT/Main)"},
        LoadFaultCase{"sub graph naming itself",
                      R"({"nodes": [{"id": "s", "kind": "BehaviourTreeSubGraphNode", "subGraph": "BT/Main"}]})",
                      "(BT/Main > BT/Main)"},
        LoadFaultCase{"missing sub graph",
                      R"({"nodes": [{"id": "s", "kind": "BehaviourTreeSubGraphNode", "subGraph": "BT/Nowhere"}]})",
                      "node graph 'BT/Nowhere': no such text resource"},
        LoadFaultCase{"sub-graph node naming no graph", R"({"nodes": [{"id": "s", "kind": "BehaviourTreeSubGraphNode"}]})",
                      "sub-graph node 'BehaviourTreeSubGraphNode' has no graph"},
        LoadFaultCase{"unknown root", R"({"root": "top", "nodes": [{"id": "s", "kind": "BBSetGraphNode"}]})",
                      "\"root\": no node has id 'top'"},
        LoadFaultCase{"empty graph", R"({"nodes": []})", "cannot build graph 'BT/Main': it has no root"},
        LoadFaultCase{"missing configuration resource",
                      R"({"nodes": [{"id": "s", "kind": "BBSetGraphNode",
                          "value": {"customValue": {"valueAssetEntity": "#Nowhere"}}}]})",
                      "no configuration resource 'Nowhere'"},
        LoadFaultCase{"scene reference",
                      R"({"nodes": [{"id": "s", "kind": "BBSetGraphNode",
                          "value": {"customValue": {"valueSceneEntity": "#Scenery"}}}]})",
                      "valueSceneEntity"},
        LoadFaultCase{"unconnected decorator", R"({"nodes": [{"id": "s", "kind": "InverterGraphNode"}]})",
                      "port 'child' of node 'InverterGraphNode' is not connected"},
        LoadFaultCase{"unknown value type",
                      R"({"nodes": [{"id": "s", "kind": "BBSetGraphNode", "value": {"customValue": {"valueType": "Colour"}}}]})",
                      "'Colour' is not a member of CustomValueType"},
        LoadFaultCase{"variable given twice",
                      R"({"variables": [{"valueName": "hp"}, {"valueName": "hp"}], "nodes": [{"id": "s", "kind": "BBSetGraphNode"}]})",
                      "cannot build graph 'BT/Main': An item with the same key has already been added. Key: hp"},
        LoadFaultCase{"more nodes than a tree may have", ManyLeaves(10001), "BT/Main.json: more than 10000 nodes"}),
    testsupport::CaseName{});

TEST_F(GraphLoaderTest, MissingGraphIsLogged) {
  EXPECT_EQ(BehaviourTreeGraphLoader::LoadResource("BT/Nowhere"), nullptr);
  // The name is reported as it was asked for, without a folder or an ending.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"node graph 'BT/Nowhere': no such text resource"}));
}

// A loader of its own text source throws rather than logs.
TEST_F(GraphLoaderTest, LoaderOverATextSourceThrows) {
  // The source gets the bare name and either returns JSON text or throws; an AssetError from it
  // reaches the caller of Load.
  BehaviourTreeGraphLoader loader([](const std::string& name) -> std::string {
    if (name == "leaf") return kLeaf;
    throw eng::AssetError("no " + name);
  });
  EXPECT_NE(loader.Load("leaf"), nullptr);
  // A second Load of a name hands back the same graph object, which is what lets sub graphs be
  // shared.
  EXPECT_EQ(loader.Load("leaf"), loader.Load("leaf"));
  EXPECT_THROW(loader.Load("other"), eng::AssetError);
}

}  // namespace
