// Writes the seeds of the fuzz corpus that come from real files: the shipped assets, the saves the game's own
// archive writes (ArchiveManager through its file store), with the damage the archive tests build from them, and the
// preferences store's file.
// Run by scripts/fuzz-seeds: write_seeds <source folder>. The other seeds beside these are written by hand.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientArchive.pb.h"
#include "data/archive/archive_container.h"
#include "data/archive/archive_manager.h"
#include "data/archive/file_archive_operator.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "util/trie/trie.h"

namespace {

namespace fs = std::filesystem;
using ArchiveNs::ArchiveEntry;
using ArchiveNs::ArchiveManager;
using eng::Files;

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  Files::ReplaceAllBytes(file, bytes);
}

// The shipped assets: the small ones as they are, the input actions without their layout (35 KB indented), so the
// fuzzer's inputs stay short.
void WriteAssetSeeds(const fs::path& assets, const fs::path& corpus) {
  Write(corpus / "catalog_fuzz" / "catalog.json", Files::ReadAllBytes(assets / "catalog.json"));
  for (const char* table : {"levelconfigs.json", "uiconfigs.json"}) {
    Write(corpus / "config_tables_fuzz" / table, Files::ReadAllBytes(assets / "Resources" / "GameDatas" / table));
  }
  Write(corpus / "prd_table_fuzz" / "prd.xml", Files::ReadAllBytes(assets / "Resources" / "prd.xml"));
  for (const char* graph : {"Sentry.json", "LookAround.json"}) {
    Write(corpus / "node_graph_fuzz" / graph, Files::ReadAllBytes(assets / "Resources" / "BehaviourTrees" / graph));
  }
  const auto actions = nlohmann::ordered_json::parse(Files::ReadAllBytes(assets / "InputActions.json"));
  Write(corpus / "input_actions_fuzz" / "InputActions.json", actions.dump());
  // Scene files without their indentation, for the same reason.
  for (const char* folder : {"levels", "ui", "scenes"}) {
    for (const auto& entry : fs::directory_iterator(assets / folder)) {
      const auto scene = nlohmann::ordered_json::parse(Files::ReadAllBytes(entry.path()));
      Write(corpus / "scene_fuzz" / (std::string(folder) + "_" + entry.path().filename().string()), scene.dump());
    }
  }
}

// The red-point tree in its stored JSON form, written by the key tree itself.
std::string BadgeTree() {
  GameLib::Trie tree('&');
  tree.Insert("Hall&Level1");
  tree.Insert("Bag&Lantern");
  return tree.Serialize();
}

struct Save {
  std::string name;
  std::string bytes;
};

// A new player's run: level 0 won, the volumes set, the early-end notice seen, badges kept, more levels won.
// Each save's file as the archive wrote it.
std::vector<Save> PlayThrough(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / std::string(ArchiveManager::UserSave());
  ArchiveManager::InstallOperator(std::make_shared<ArchiveNs::FileArchiveOperator>(file));
  ArchiveManager::LoadUserArchive();
  std::vector<Save> saves;
  auto saved = [&](std::string name, bool ok) {
    if (!ok) throw std::runtime_error("the archive did not write " + name);
    saves.push_back({std::move(name), Files::ReadAllBytes(file)});
  };

  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  ArchiveManager::LoadData(level);
  level->set_unlocklevelindex(1);
  saved("first_level_won", ArchiveManager::SaveData(level));

  // Stored as 100 minus each volume.
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  ArchiveManager::LoadData(settings);
  settings->set_totalvolume(100 - 80);
  settings->set_musicvolume(100 - 55);
  settings->set_effectvolume(100 - 100);
  saved("volumes_set", ArchiveManager::SaveData(settings));

  auto info = std::make_shared<ArchiveNs::GlobalInfo>();
  ArchiveManager::LoadData(info);
  info->set_lasttipped(true);
  saved("early_end_seen", ArchiveManager::SaveData(info));

  auto badges = std::make_shared<ArchiveNs::RedPointArchive>();
  badges->set_triejsonstr(BadgeTree());
  badges->add_records("Hall&Level1");
  badges->add_records("Bag&Lantern");
  saved("badges_kept", ArchiveManager::SaveData(badges));

  level = std::make_shared<ArchiveNs::LevelArchive>();
  ArchiveManager::LoadData(level);
  level->set_unlocklevelindex(3);
  level->set_currentlevelindex(2);
  level->set_currentsublevel(1);
  level->set_currentcheckpoint(2);
  saved("levels_won", ArchiveManager::SaveData(level));
  return saves;
}

// The damage the archive tests build, done to the run's last save; `earlier` is an older payload of its first key.
std::vector<Save> Damaged(const std::string& whole, const ArchiveEntry& earlier) {
  const std::vector<ArchiveEntry> entries = ArchiveNs::ReadArchiveContainer(whole).entries;
  std::vector<ArchiveEntry> withUnknown = entries;
  withUnknown.insert(withUnknown.begin() + 1, ArchiveEntry{"ArchiveNs.FromALaterVersion", std::string("\x08\x07", 2)});
  std::string countPastEntries = whole;
  countPastEntries[0] = static_cast<char>(entries.size() + 1);
  std::string negativeCount = whole;
  negativeCount.replace(0, 4, "\xf0\xff\xff\xff");
  return {
      {"unknown_key_carried", ArchiveNs::WriteArchiveContainer(withUnknown)},
      {"repeated_key", ArchiveNs::WriteArchiveContainer(std::vector<ArchiveEntry>{earlier, entries.front()})},
      {"count_past_entries", countPastEntries},
      {"negative_count", negativeCount},
      {"cut_in_last_payload", whole.substr(0, whole.size() - 3)},
      {"cut_in_first_key", whole.substr(0, 4 + 1 + 5)},
      {"bytes_after_last_entry", whole + "tail"},
  };
}

void WriteSaveSeeds(const fs::path& corpus) {
  const fs::path scratch = fs::temp_directory_path() / "lumenfold-fuzz-seeds";
  const std::vector<Save> saves = PlayThrough(scratch);
  fs::remove_all(scratch);
  const ArchiveEntry firstLevel = ArchiveNs::ReadArchiveContainer(saves.front().bytes).entries.front();
  for (const Save& save : saves) Write(corpus / "save_container_fuzz" / save.name, save.bytes);
  for (const Save& save : Damaged(saves.back().bytes, firstLevel)) {
    Write(corpus / "save_container_fuzz" / save.name, save.bytes);
  }

  // Each message's payload as stored, and cut inside its last field.
  const std::vector<std::pair<std::string, std::string>> targets = {
      {"ArchiveNs.GameSettings", "save_message_game_settings_fuzz"},
      {"ArchiveNs.GlobalInfo", "save_message_global_info_fuzz"},
      {"ArchiveNs.RedPointArchive", "save_message_red_point_archive_fuzz"},
      {"ArchiveNs.LevelArchive", "save_message_level_archive_fuzz"}};
  for (const ArchiveEntry& entry : ArchiveNs::ReadArchiveContainer(saves.back().bytes).entries) {
    for (const auto& [key, target] : targets) {
      if (entry.key != key) continue;
      Write(corpus / target / "as_saved", entry.payload);
      Write(corpus / target / "cut_short", entry.payload.substr(0, entry.payload.size() - 1));
    }
    if (entry.key == "ArchiveNs.RedPointArchive") {
      ArchiveNs::RedPointArchive badges;
      if (badges.ParseFromString(entry.payload)) Write(corpus / "trie_json_fuzz" / "as_saved", badges.triejsonstr());
    }
  }
  Write(corpus / "save_message_level_archive_fuzz" / "first_level_won", firstLevel.payload);
}

}  // namespace

// The preferences store's file as the store itself writes it, with a value of each kind.
void WritePreferenceSeeds(const fs::path& corpus) {
  const fs::path folder = fs::temp_directory_path() / "lumenfold-write-seeds-prefs";
  fs::remove_all(folder);
  Files::OverridePersistentDataPath(folder);
  eng::PlayerPrefs::ResetForTests();
  eng::PlayerPrefs::SetString("AssetLoaderRuntimeDataPath", "/data/runtime");
  eng::PlayerPrefs::SetInt("volume", 80);
  eng::PlayerPrefs::SetFloat("sensitivity", 0.5f);
  Write(corpus / "preferences_fuzz" / "prefs.json", Files::ReadAllBytes(folder / "prefs.json"));
  Files::ClearPersistentDataPathOverride();
  fs::remove_all(folder);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
    return 2;
  }
  try {
    const fs::path source = argv[1];
    const fs::path corpus = source / "fuzz" / "corpus";
    WriteAssetSeeds(source / "assets", corpus);
    WriteSaveSeeds(corpus);
    WritePreferenceSeeds(corpus);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "write_seeds: %s\n", error.what());
    return 1;
  }
  return 0;
}
