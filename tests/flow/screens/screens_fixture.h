#pragma once
// The flow's test bed with shipped screen assets in place of the probe screens, and helpers that find a screen's
// parts by name.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/type_names.h"
#include "engine/scene/asset_paths.h"
#include "flow/flow_level.h"
#include "ui/widget/button_element.h"

namespace flowtest {

// The errors less the fade manager's refusals: a main-stack screen asks its own fade as it comes and goes, which
// the fade manager refuses when none runs before it ("cant fade out") or the level flow's fade runs ("already
// fadding").
inline std::vector<std::string> FadeRefusalsAside(std::vector<std::string> errors) {
  std::erase(errors, std::string("cant fade out"));
  std::erase(errors, std::string("already fadding"));
  return errors;
}

class ScreensTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    const std::filesystem::path testRoot = eng::AssetPaths::Root();
    eng::AssetPaths::ResetForTests();
    shippedRoot_ = eng::AssetPaths::Root();
    eng::AssetPaths::SetRoot(testRoot);
    // The screens' labels draw with the shipped font.
    std::filesystem::create_directories(testRoot / "fonts");
    std::filesystem::copy_file(shippedRoot_ / "fonts/DejaVuSans.ttf", testRoot / "fonts/DejaVuSans.ttf");
  }

  // The shipped screen asset of the type, as JSON.
  nlohmann::json ShippedScreen(UIType type) const {
    std::ifstream in(shippedRoot_ / ("ui/" + eng::EnumName(type) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
  }

  // Puts the shipped screen (changed by `edit` first) in the screen table in place of the probe.
  void UseShippedScreen(UIType type, const std::function<void(nlohmann::json&)>& edit = {}) {
    nlohmann::json asset = ShippedScreen(type);
    if (edit) edit(asset);
    const std::string address = "ui/" + eng::EnumName(type);
    WriteAsset(address + ".json", asset.dump());
    screenAddresses[type] = address;
    catalog[address] = address + ".json";
  }

  // The button on the named object under the screen of the type; fails the test when there is none.
  GameLib::UI::ButtonElement* ScreenButton(UIType type, const std::string& path) {
    eng::GameObject* screen = ScreenObject(type);
    if (!screen) {
      ADD_FAILURE() << "no screen " << eng::EnumName(type);
      return nullptr;
    }
    eng::Transform* found = screen->transform()->Find(path);
    auto* button = found ? found->GetComponent<GameLib::UI::ButtonElement>() : nullptr;
    if (!button) ADD_FAILURE() << "no button " << path << " on " << eng::EnumName(type);
    return button;
  }

  std::vector<std::string> OtherErrors() const { return FadeRefusalsAside(Errors()); }

  template <class T>
  T* Screen(UIType type) {
    return ui().GetUI<T>(type);
  }

 private:
  std::filesystem::path shippedRoot_;
};

}  // namespace flowtest
