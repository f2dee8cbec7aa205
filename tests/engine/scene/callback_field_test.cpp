/*
 * Checks that callback lists written in prefab JSON can be loaded, invoked, cloned and dumped.
 * Each test parses JSON text into a prefab and instantiates it; when a loaded list is invoked, the
 * called method appends a line to a shared vector, which shows the object that was reached and the
 * argument it got. That vector outlives a single test, so it has to be cleared before each
 * scenario.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/method_registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;

std::vector<std::string> heard;

class Bell : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}
  // Records the root's name rather than its own object's, because only the root of a clone gets
  // the suffix: "panel:3" and "panel (Clone):3" tell the two bells apart.
  void Ring(int times) { heard.push_back(gameObject()->transform()->root()->name() + ":" + std::to_string(times)); }
};

class Button : public eng::Behaviour {
 public:
  eng::CallbackList<> onClick;
  // The JSON never sets this field, so a test can tell a list that was left out from one that is
  // merely empty.
  std::optional<eng::CallbackList<>> onHold;
  template <class V>
  void Visit(V& v) {
    v("onClick", onClick);
    v("onHold", onHold);
  }
};

class CallbackFieldTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    heard.clear();
    eng::ComponentRegistry::Register<Bell>("Bell");
    eng::ComponentRegistry::Register<Button>("Button");
    // Ties the string "Ring" in the JSON to the member function.
    eng::MethodRegistry::Register<Bell>("Ring", &Bell::Ring);
  }
  GameObject* Build(const std::string& text) {
    prefab_ = eng::PrefabAsset::Parse(text, "prefabs/button.json");
    return eng::Instantiate(*prefab_);
  }
  std::unique_ptr<eng::PrefabAsset> prefab_;
};

constexpr const char* kButton = R"({
  "id": 1, "name": "panel",
  "components": [{"type": "Button", "onClick": [{"target": "#2:Bell", "method": "Ring", "arg": {"int": 3}}]}],
  "children": [{"id": 2, "name": "bell", "components": [{"type": "Bell"}]}]
})";

TEST_F(CallbackFieldTest, PersistentCallsLoadCloneIntoTheCopyAndDump) {
  GameObject* panel = Build(kButton);
  auto* button = panel->GetComponent<Button>();
  EXPECT_FALSE(button->onHold.has_value()) << "absent optional list stays absent";
  button->onClick.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"panel:3"}));

  GameObject* copy = eng::Instantiate(panel);
  // Drops the line left by the first Invoke, so the comparison sees the clone's call alone.
  heard.clear();
  copy->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"panel (Clone):3"})) << "the clone's list calls the clone's bell";

  const nlohmann::json dumped = eng::DumpPrefab(panel);
  const auto& calls = dumped["components"][0]["onClick"];
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["method"], "Ring");
  EXPECT_EQ(calls[0]["arg"]["int"], 3);
}

TEST_F(CallbackFieldTest, MalformedListNamesTheFileAndField) {
  try {
    // The entry has a target but no method. Build both parses and instantiates, so the error may
    // come from either step.
    Build(R"({"id": 1, "components": [{"type": "Button", "onClick": [{"target": "#1"}]}]})");
    FAIL() << "expected an error";
  } catch (const std::exception& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("prefabs/button.json"), std::string::npos) << message;
    EXPECT_NE(message.find("onClick"), std::string::npos) << message;
  }
  EXPECT_EQ(world().objectCount(), 0u) << "nothing half-built is left";
}

}  // namespace
