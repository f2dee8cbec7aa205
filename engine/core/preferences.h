#pragma once
// A small key/value store for player settings, kept as "prefs.json" in the persistent data folder.
// Every change is written through at once: prefs change rarely, and a crash then loses nothing.
// Errors (damaged file, failed write) are logged, never thrown; the in-memory values stay usable.
// Main thread only.
#include <string>
#include <string_view>

namespace eng {

class PlayerPrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  // Non-finite values are refused (JSON cannot hold them).
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  // Keys and strings must be valid UTF-8 (JSON text); anything else is refused with a logged error.
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the current values; changes already do this, so callers need it only to retry a failed write.
  static void Save();

  // Forgets the in-memory state; the next access loads again from the current data folder.
  static void ResetForTests();
};

}  // namespace eng
