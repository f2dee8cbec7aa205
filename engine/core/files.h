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

  // Removes the temporaries of `file` that writers left behind when they stopped mid-replace
  // (killed, power cut); a replace under way in this process keeps its own. They never hold the
  // file's content, only a part of a replacement that did not happen.
  static void RemoveLeftoverTemporaries(const std::filesystem::path& file);

  // How a simulated fault ends ReplaceAllBytes.
  enum class WriteFault {
    // The write fails after the given bytes, as on a full disk: the temporary is removed.
    DiskFull,
    // The process stops after the given bytes reached the temporary (or, given the whole length
    // or more, just before the rename): the temporary stays as it is and nothing else happens.
    ProcessStops,
    // The temporary cannot be created, as in a read-only folder; the byte count is not used.
    ReadOnlyFolder,
  };
  // Test only: makes ReplaceAllBytes fail as `kind` says. Stays in effect until called with std::nullopt.
  static void SetWriteFaultForTests(std::optional<std::size_t> afterBytes, WriteFault kind = WriteFault::DiskFull);
};

}  // namespace eng
