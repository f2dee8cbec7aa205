/*
 * Turns graph files into linked behaviour-tree graphs and, on request, into built trees. Load
 * answers from its cache or has Parse read the text, create the nodes, choose the root and call
 * Load again for each named sub graph. These nested calls share one stack of names being read,
 * which is how a cycle is found. The static functions use a fresh loader per call and turn asset
 * and graph-limit errors into a log entry and null.
 */
#include "bt/builder/behaviour_tree_graph_loader.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bt/builder/graph_limits.h"
#include "bt/builder/sub_graph_node.h"
#include "bt/graph/node_graph_reader.h"
#include "engine/core/log.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/json_text.h"
#include "engine/scene/resources.h"

namespace Quorven::BT::Builder {
namespace {

struct GraphFileFields {
  std::string root;
  std::vector<Blackboard::CustomValueGraphInfo> variables;

  template <class V>
  void Visit(V& v) {
    v("root", root);
    v("variables", variables);
  }
};

std::string ResourceText(const std::string& name) {
  const auto found = eng::Resources::TryLoad<eng::TextAsset>(name);
  if (found.status != eng::ResourceStatus::Found) {
    throw eng::AssetError(fmt::format("node graph '{}': no such text resource", name));
  }
  return found.value->text();
}

// "#name" names a configuration resource.
eng::Ref<eng::Object> ConfigResource(const std::string& refText) {
  // Drops the first character, so "#Foo" looks up "Foo"; an empty text would make substr throw.
  const std::string name = refText.substr(1);
  const auto found = eng::Resources::TryLoad<eng::ConfigObject>(name);
  if (found.status != eng::ResourceStatus::Found) {
    throw std::runtime_error(fmt::format("no configuration resource '{}'", name));
  }
  return eng::Ref<eng::Object>(found.value);
}

}  // namespace

BehaviourTreeGraphLoader::BehaviourTreeGraphLoader() : source_(ResourceText) {}

std::shared_ptr<BehaviourTreeGraph> BehaviourTreeGraphLoader::Load(const std::string& name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  // If A uses B and B uses A, the second request for A finds reading_ holding A and B, and the
  // message shows "A > B > A". Two nodes naming the same graph side by side are no cycle: its name
  // has been popped by then and the cache answers.
  if (std::find(reading_.begin(), reading_.end(), name) != reading_.end()) {
    throw eng::AssetError(fmt::format("node graph '{}' contains itself through its sub graphs ({} > {})", name,
                                      fmt::join(reading_, " > "), name));
  }
  reading_.push_back(name);
  std::shared_ptr<BehaviourTreeGraph> graph;
  try {
    graph = Parse(name);
  } catch (...) {
    // The name must go on failure too, or a later Load of it would be taken for a cycle.
    reading_.pop_back();
    throw;
  }
  reading_.pop_back();
  // Cached only when complete, so a graph that failed is read afresh next time, while sub graphs
  // that did finish stay cached.
  loaded_.emplace(name, graph);
  return graph;
}

std::shared_ptr<BehaviourTreeGraph> BehaviourTreeGraphLoader::Parse(const std::string& name) {
  const std::string fileName = name + ".json";
  const nlohmann::json document = eng::ParseJsonText(source_(name), fileName);
  eng::FieldLoadContext context(fileName, "", ConfigResource);
  if (!document.is_object()) context.Fail(fmt::format("expected an object at the top, got {}", document.type_name()));
  // Checked before any node is created; exactly kMaxTreeNodes entries still pass.
  if (const auto nodes = document.find("nodes"); nodes != document.end() && nodes->size() > kMaxTreeNodes) {
    context.Fail(fmt::format("more than {} nodes", kMaxTreeNodes));
  }

  auto graph = std::make_shared<BehaviourTreeGraph>();
  graph->SetName(name);
  GraphFileFields fields;
  eng::LoadFields(fields, document, context, {"nodes", "connections"});
  graph->variables = std::move(fields.variables);
  const NodeGraphNs::NodeIds ids = NodeGraphNs::ReadNodeGraph(document, *graph, context);
  // With no root named, the first node added stays the root, as AddNode made it.
  if (!fields.root.empty()) {
    const auto root = ids.find(fields.root);
    if (root == ids.end()) context.Fail(fmt::format("\"root\": no node has id '{}'", fields.root));
    // The static cast relies on the graph's AddNode admitting only tree graph nodes.
    graph->SetRoot(static_cast<BehaviourTreeGraphNode*>(root->second));
  }

  for (const auto& node : graph->nodes()) {
    auto* sub = dynamic_cast<BehaviourTreeSubGraphNode*>(node.get());
    // Runs while this graph's own name is still on reading_, which the cycle check depends on. A
    // node with an empty name is left without a load.
    if (sub && !sub->subGraphName.empty()) sub->subGraph = Load(sub->subGraphName);
  }
  return graph;
}

std::shared_ptr<BehaviourTreeGraph> BehaviourTreeGraphLoader::LoadResource(const std::string& name) {
  try {
    // The temporary loader takes its cache with it, so graphs are shared within this call but not
    // between calls.
    return BehaviourTreeGraphLoader().Load(name);
  } catch (const eng::AssetError& e) {
    eng::Log::Error(e.what());
    return nullptr;
  }
}

std::unique_ptr<BehaviourTree> BehaviourTreeGraphLoader::BuildResource(const std::string& name) {
  const std::shared_ptr<BehaviourTreeGraph> graph = LoadResource(name);
  // The cause has already been logged by LoadResource.
  if (!graph) return nullptr;
  try {
    return graph->Build();
  } catch (const BehaviourTreeGraphError& e) {
    eng::Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace Quorven::BT::Builder
