#pragma once
// Whole-file access and the per-user data folder. Every failure throws std::runtime_error
// with the path and the reason, so callers decide whether it is fatal.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
 public:
  // The per-user data folder from SDL, resolved once; an override (set by tests) takes precedence.
  static std::filesystem::path PersistentDataPath();
  // Creates the folder if it is missing.
  static void OverridePersistentDataPath(std::filesystem::path folder);
  static void ClearPersistentDataPathOverride();

  // True only for a regular file (a folder of that name is not a file).
  static bool Exists(const std::filesystem::path& file);
  static std::string ReadAllBytes(const std::filesystem::path& file);
  // Writes a temporary file beside the target and renames it over the target, so a reader
  // sees either the old bytes or the new ones, never a mix. On failure the old file is untouched.
  static void ReplaceAllBytes(const std::filesystem::path& file, std::string_view bytes);

  // Test only: makes the write stage of ReplaceAllBytes fail after this many bytes, as a full
  // disk would. Stays in effect until called with std::nullopt.
  static void SetWriteFaultForTests(std::optional<std::size_t> failAfterBytes);
};

}  // namespace eng
