/*
 * Checks how a JSON node graph is read into a graph of nodes, ports and connections, and how
 * damaged text is refused. A probe node kind is registered by name, and its hooks write lines to a
 * shared list, so one test can check the whole order of reading: ports and settings, then
 * connections, then the Init hooks. The fixture's reader fills a graph and returns the nodes by
 * their file ids. The fault table sends broken texts down the same path and looks for the asset
 * name and a telling fragment in the error message.
 */
#include "bt/graph/node_graph_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/asset_error.h"
#include "engine/scene/json_text.h"
#include "support/case_name.h"

namespace {

using NodeGraphNs::Node;
using NodeGraphNs::NodeGraph;
using NodeGraphNs::NodePort;
using NodeGraphNs::PortDirection;

// At namespace scope because the reader creates the probe nodes by kind name and gives them no
// reference to the fixture. SetUp empties it so that a test sees its own events alone.
std::vector<std::string> events;

// Records its hooks; ports "in" and "out" come with the kind.
class ProbeNode : public Node {
 public:
  // Adding the ports in the constructor means they exist before the file's "ports" list is
  // applied. A listed port is thus checked against them: "in" as an input is accepted, as an
  // output it is refused.
  ProbeNode() {
    AddPort("in", PortDirection::Input);
    AddPort("out", PortDirection::Output);
  }
  // Lists the ports in the order they were added, with "*" after a connected one. Since the line
  // includes connections and the weight, it proves that both were in place when the hook ran.
  void Init() override {
    std::string ports;
    for (const auto& port : Ports()) {
      ports += fmt::format(" {}{}", port->fieldName(), port->IsConnected() ? "*" : "");
    }
    events.push_back(fmt::format("init {}:{} weight {}", name(), ports, weight));
  }
  // The line starts with the name of the node that was told, as both ends of a connection get this
  // call with the same two ports.
  void OnCreateConnection(NodePort& from, NodePort& to) override {
    events.push_back(fmt::format("{} sees {}.{} > {}.{}", name(), from.node().name(), from.fieldName(),
                                 to.node().name(), to.fieldName()));
  }

  // Stays 0 when the file gives no "weight".
  int weight = 0;
  template <class V>
  void Visit(V& v) {
    v("weight", weight);
  }
};

class NodeGraphReaderTest : public ::testing::Test {
 protected:
  // Registration is repeated for each test, so when the tests share a process Register meets a
  // name it already knows.
  void SetUp() override {
    NodeGraphNs::NodeKindRegistry::Register<ProbeNode>("ProbeNode");
    events.clear();
  }
  // The text is given the name "probe.json", which the fault tests expect to find in the error
  // message.
  NodeGraphNs::NodeIds Read(const std::string& text) {
    eng::FieldLoadContext context("probe.json", "");
    return NodeGraphNs::ReadNodeGraph(eng::ParseJsonText(text, "probe.json"), graph, context);
  }
  NodeGraph graph;
};

TEST_F(NodeGraphReaderTest, ReadsPortsAndSettingsThenConnectionsInFileOrderThenInitHooks) {
  const auto ids = Read(R"({"nodes": [
      {"id": "x", "kind": "ProbeNode", "name": "a", "weight": 3},
      {"id": "y", "kind": "ProbeNode", "name": "b", "ports": [{"name": "extra", "direction": "output"},
                                                          {"name": "in", "direction": "input"}]},
      {"id": "z", "kind": "ProbeNode", "name": "c"}],
    "connections": [
      {"from": "z", "output": "out", "to": "y", "input": "in"},
      {"from": "x", "output": "out", "to": "y", "input": "in"},
      {"from": "y", "output": "extra", "to": "z", "input": "in"}]})");
  // Connections follow the file's order, not the nodes': z to y comes first, so c and b speak
  // before a. For each one the output side is told before the input side. Init then goes through
  // the nodes in file order. Node b shows "in* out extra*": the repeated "in" added no second
  // port, and "extra" went behind the kind's own two.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "c sees c.out > b.in", "b sees c.out > b.in", "a sees a.out > b.in", "b sees a.out > b.in",
                        "b sees b.extra > c.in", "c sees b.extra > c.in", "init a: in out* weight 3",
                        "init b: in* out extra* weight 0", "init c: in* out* weight 0"}));
  ASSERT_EQ(graph.nodes().size(), 3u);
  const NodePort* in = ids.at("y")->GetInputPort("in");
  ASSERT_EQ(in->GetConnections().size(), 2u);
  // Port "in" of y is joined to z and then to x. Connection() gives z, although x is listed
  // earlier among the nodes.
  EXPECT_EQ(&in->Connection()->node(), ids.at("z")) << "the first connection is the first in the file";
  EXPECT_EQ(ids.at("x")->graph(), &graph);
}

TEST_F(NodeGraphReaderTest, NodesAreNamedAfterTheirKindByDefault) {
  const auto ids = Read(R"({"nodes": [{"id": "x", "kind": "ProbeNode"}]})");
  EXPECT_EQ(ids.at("x")->name(), "ProbeNode");
}

TEST_F(NodeGraphReaderTest, DisconnectUnjoinsBothSides) {
  const auto ids = Read(R"({"nodes": [{"id": "x", "kind": "ProbeNode"}, {"id": "y", "kind": "ProbeNode"}],
      "connections": [{"from": "x", "output": "out", "to": "y", "input": "in"}]})");
  NodePort& out = *ids.at("x")->GetOutputPort("out");
  // Called on the output port alone, yet the input must drop its end as well; a one-sided link
  // would leave the graph inconsistent.
  out.Disconnect(*ids.at("y")->GetInputPort("in"));
  EXPECT_FALSE(out.IsConnected());
  EXPECT_FALSE(ids.at("y")->GetInputPort("in")->IsConnected());
}

struct FaultCase {
  std::string name;
  std::string text;
  // A fragment to be found in the message, not the full text.
  std::string message;
};

class NodeGraphFaultTest : public NodeGraphReaderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(NodeGraphFaultTest, RefusesTheFileNamingTheProblem) {
  try {
    Read(GetParam().text);
    // Reached only when Read throws nothing. An exception of another type isn't caught here and
    // fails the test as well.
    ADD_FAILURE() << "read a damaged file";
  } catch (const eng::AssetError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("probe.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  }
}

// A piece of an object without its outer braces, to be put into the connection cases by fmt. In
// those patterns "{{" prints one brace, so "{{{}" gives an opening brace followed by this text.
constexpr const char* kTwo = R"("nodes": [{"id": "x", "kind": "ProbeNode"}, {"id": "y", "kind": "ProbeNode"}])";

// The two port cases end in the same message by different ways: "p" becomes an input through its
// first entry in the file, while "in" is one through the kind. In both, the later "output"
// contradicts the port already there. "Connection from an input" is reported as a missing output
// port, since the lookup goes by direction as well as by name.
INSTANTIATE_TEST_SUITE_P(
    Faults, NodeGraphFaultTest,
    ::testing::Values(
        FaultCase{"not an object", "[1]", "expected an object at the top"},
        FaultCase{"nodes not a list", R"({"nodes": 3})", "\"nodes\": expected an array"},
        FaultCase{"node not an object", R"({"nodes": [7]})", "expected an object, got number"},
        FaultCase{"node without an id", R"({"nodes": [{"kind": "ProbeNode"}]})", "no \"id\""},
        FaultCase{"node without a kind", R"({"nodes": [{"id": "x"}]})", "no \"kind\""},
        FaultCase{"unknown kind", R"({"nodes": [{"id": "x", "kind": "Nope"}]})", "unknown node kind 'Nope'"},
        FaultCase{"id given twice", R"({"nodes": [{"id": "x", "kind": "ProbeNode"}, {"id": "x", "kind": "ProbeNode"}]})",
                  "id 'x' is given twice"},
        FaultCase{"bad port direction",
                  R"({"nodes": [{"id": "x", "kind": "ProbeNode", "ports": [{"name": "p", "direction": "up"}]}]})",
                  "direction 'up' is neither"},
        FaultCase{"port listed twice",
                  R"({"nodes": [{"id": "x", "kind": "ProbeNode", "ports": [{"name": "p", "direction": "input"},
                      {"name": "p", "direction": "output"}]}]})",
                  "port 'p' of ProbeNode is an input"},
        FaultCase{"kind port with the other direction",
                  R"({"nodes": [{"id": "x", "kind": "ProbeNode", "ports": [{"name": "in", "direction": "output"}]}]})",
                  "port 'in' of ProbeNode is an input"},
        FaultCase{"setting of the wrong type", R"({"nodes": [{"id": "x", "kind": "ProbeNode", "weight": "heavy"}]})",
                  "weight"},
        FaultCase{"connection from an unknown node",
                  fmt::format(R"({{{}, "connections": [{{"from": "q", "output": "out", "to": "y", "input": "in"}}]}})", kTwo),
                  "\"from\": no node has id 'q'"},
        FaultCase{"connection to an unknown port",
                  fmt::format(R"({{{}, "connections": [{{"from": "x", "output": "out", "to": "y", "input": "top"}}]}})", kTwo),
                  "node 'y' has no input port 'top'"},
        FaultCase{"connection from an input",
                  fmt::format(R"({{{}, "connections": [{{"from": "x", "output": "in", "to": "y", "input": "in"}}]}})", kTwo),
                  "node 'x' has no output port 'in'"},
        FaultCase{"connection made twice",
                  fmt::format(R"({{{}, "connections": [{{"from": "x", "output": "out", "to": "y", "input": "in"}},
                      {{"from": "x", "output": "out", "to": "y", "input": "in"}}]}})", kTwo),
                  "already connected"},
        FaultCase{"connection without its port", fmt::format(R"({{{}, "connections": [{{"from": "x", "to": "y"}}]}})", kTwo),
                  "no \"output\""}),
    testsupport::CaseName{});

}  // namespace
