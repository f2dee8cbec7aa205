// Behaviour-tree node graphs: reading a graph file (its sub graphs named "main" for itself and "leaf" for a small
// graph), building the tree in a headless engine and ticking it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bt/bt_types.h"
#include "bt/builder/behaviour_tree_graph_loader.h"
#include "engine/core/engine.h"
#include "engine/scene/asset_error.h"
#include "fuzz_types.h"

namespace {

constexpr std::string_view kLeaf = R"({"nodes": [{"id": "a", "kind": "BBIntChangeGraphNode",
    "blackBoardValue": {"valueName": "n"}, "changeNumber": 1}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzztypes::Prepare();
    GameLib::BT::RegisterBehaviourTreeTypes();
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::Engine engine;
  Quorven::BT::Builder::BehaviourTreeGraphLoader loader([&](const std::string& name) {
    if (name == "main") return text;
    if (name == "leaf") return std::string(kLeaf);
    throw eng::AssetError("no graph " + name);
  });
  try {
    const auto tree = loader.Load("main")->Build();
    auto state = tree->Initialize();
    for (int tick = 0; tick < 3; ++tick) tree->Run(state);
  } catch (const eng::AssetError&) {
  } catch (const Quorven::BT::Builder::BehaviourTreeGraphError&) {
  }
  return 0;
}
