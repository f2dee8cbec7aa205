#include "engine/core/preferences.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupSuffix = ".bak";

struct Store {
  bool loaded = false;
  json values = json::object();
  // Empty when there is nowhere safe to write: the folder is unknown or the file could not be read.
  std::optional<fs::path> file;
  // Bytes of a damaged file, copied aside before the first rewrite replaces them.
  std::optional<std::string> damagedBytes;
};

Store& TheStore() {
  static Store store;
  return store;
}

void LoadInto(Store& store) {
  fs::path file;
  try {
    file = Files::PersistentDataPath() / kFileName;
  } catch (const std::exception& error) {
    Log::ErrorF("PlayerPrefs: {}; preferences are kept in memory only", error.what());
    return;
  }
  Files::RemoveLeftoverTemporaries(file);
  if (!Files::Exists(file)) {
    store.file = file;
    return;
  }
  std::string bytes;
  try {
    bytes = Files::ReadAllBytes(file);
  } catch (const std::exception& error) {
    // Never overwrite a file we could not read: it may hold good values.
    Log::ErrorF("PlayerPrefs: {}; preferences are kept in memory only", error.what());
    return;
  }
  store.file = file;
  json parsed = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::ErrorF("PlayerPrefs: '{}' is damaged ({}); starting with empty preferences, its bytes go to '{}{}'",
                file.string(), parsed.is_discarded() ? "not valid JSON" : "not a JSON object", file.string(),
                kBackupSuffix);
    store.damagedBytes = std::move(bytes);
    return;
  }
  store.values = std::move(parsed);
}

Store& Loaded() {
  Store& store = TheStore();
  if (!store.loaded) {
    store.loaded = true;
    LoadInto(store);
  }
  return store;
}

const json* Find(std::string_view key) {
  const json& values = Loaded().values;
  const auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

// Refuses what cannot be written as JSON text (invalid UTF-8) before it reaches the store.
bool Serializable(std::string_view key, const json& value) {
  try {
    json probe = json::object();
    probe[std::string(key)] = value;
    (void)probe.dump();
    return true;
  } catch (const json::exception& error) {
    Log::ErrorF("PlayerPrefs: cannot store key '{}': {}", key, error.what());
    return false;
  }
}

void Put(std::string_view key, json value) {
  if (!Serializable(key, value)) return;
  Loaded().values[std::string(key)] = std::move(value);
  PlayerPrefs::Save();
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, json(value)); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const json* value = Find(key);
  if (value == nullptr) return defaultValue;
  // The parser reads non-negative numbers as unsigned, so both integer kinds are ints here.
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                                  : defaultValue;
  }
  if (value->is_number_integer()) {
    const auto number = value->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : defaultValue;
  }
  return defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::ErrorF("PlayerPrefs: cannot store key '{}': {} is not a finite number", key, value);
    return;
  }
  Put(key, json(value));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const json* value = Find(key);
  if (value == nullptr || !value->is_number_float()) return defaultValue;
  const double number = value->get<double>();
  // A hand-edited file may hold doubles beyond float range; converting those is undefined.
  if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) return defaultValue;
  return static_cast<float>(number);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, json(std::string(value))); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const json* value = Find(key);
  if (value == nullptr || !value->is_string()) return std::string(defaultValue);
  return value->get<std::string>();
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
  json& values = Loaded().values;
  const auto it = values.find(key);
  if (it == values.end()) return;
  values.erase(it);
  Save();
}

void PlayerPrefs::DeleteAll() {
  Loaded().values = json::object();
  Save();
}

void PlayerPrefs::Save() {
  Store& store = Loaded();
  if (!store.file) {
    Log::Error("PlayerPrefs: no writable preferences file; the change is kept in memory only");
    return;
  }
  try {
    if (store.damagedBytes) {
      fs::path backup = *store.file;
      backup += kBackupSuffix;
      Files::ReplaceAllBytes(backup, *store.damagedBytes);
      store.damagedBytes.reset();
    }
    Files::ReplaceAllBytes(*store.file, store.values.dump(2));
  } catch (const std::exception& error) {
    // A failed backup also stops the rewrite, so the damaged bytes survive for the next attempt.
    Log::ErrorF("PlayerPrefs: {}; the change is kept in memory only", error.what());
  }
}

void PlayerPrefs::ResetForTests() { TheStore() = Store{}; }

}  // namespace eng
