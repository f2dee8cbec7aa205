#pragma once
// The levels' scripted runs, kept beside the level tests as "runs/level<i>.json" ([{"keys": ["D"], "frames": 40},
// ...]) and replayed by them and by the level benchmark: which keys are held for how many frames.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/keyboard.h"

namespace leveltest {

// One step of a scripted run: the keys held (all others released) for a number of frames.
struct RunStep {
  std::vector<std::string> keys;
  int frames = 1;
};

// Empty when the file is missing or is not a list of steps.
inline std::vector<RunStep> ReadRun(int level) {
  std::ifstream in(std::filesystem::path(LUMENFOLD_TESTS_DIR) / "levels" / "runs" /
                   ("level" + std::to_string(level) + ".json"));
  const nlohmann::json run = nlohmann::json::parse(in, nullptr, false);
  std::vector<RunStep> steps;
  if (!run.is_array()) return steps;
  for (const nlohmann::json& step : run) {
    steps.push_back({step.value("keys", std::vector<std::string>{}), step.value("frames", 1)});
  }
  return steps;
}

inline const std::map<std::string, eng::Key>& RunKeysByName() {
  static const std::map<std::string, eng::Key> keys = {
      {"A", eng::Key::A}, {"D", eng::Key::D}, {"W", eng::Key::W}, {"S", eng::Key::S},
      {"J", eng::Key::J}, {"H", eng::Key::H}, {"K", eng::Key::K}, {"L", eng::Key::L}};
  return keys;
}

// Presses the step's keys and releases the others; false when a key name is unknown.
inline bool HoldKeys(const std::vector<std::string>& held) {
  for (const auto& [name, key] : RunKeysByName()) {
    const bool down = std::find(held.begin(), held.end(), name) != held.end();
    if (down && !eng::Keyboard::current().IsPressed(key)) eng::Keyboard::current().Press(key);
    if (!down && eng::Keyboard::current().IsPressed(key)) eng::Keyboard::current().Release(key);
  }
  return std::all_of(held.begin(), held.end(), [](const std::string& name) { return RunKeysByName().count(name); });
}

}  // namespace leveltest
