#pragma once
// The byte form of the save file "UserSave": a signed 32-bit little-endian entry count, then per
// entry the key's UTF-8 byte length in 7-bit groups (least significant first), the key, a signed
// 32-bit little-endian payload length and the payload. No header, version or checksum.
// Both directions are pure functions over bytes: no file access, no logging.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ArchiveNs {

struct ArchiveEntry {
  std::string key;
  std::string payload;

  bool operator==(const ArchiveEntry&) const = default;
};

struct ContainerReadResult {
  // In file order; a key that occurs twice is listed twice.
  std::vector<ArchiveEntry> entries;
  // Why reading stopped before the count was reached. The entries before the fault are kept.
  std::optional<std::string> error;
  // A payload length ran past the end of the bytes; that entry holds what was there.
  bool shortPayload = false;
  // Bytes after the last entry (after the count when it is below 1), which the reader ignores.
  // Zero when reading stopped at a fault.
  std::size_t trailingBytes = 0;
};

// Never throws on bad bytes and allocates no more than the input holds, whatever the lengths
// claim. A count below 1 reads nothing; bytes after the last entry are ignored. Invalid UTF-8 in
// a key is read as U+FFFD, so every key returned is valid UTF-8.
ContainerReadResult ReadArchiveContainer(std::string_view bytes);

// Exactly the form above and nothing after the last entry. Keys are written as given.
// Throws std::length_error when the count, a key or a payload does not fit the format's lengths.
std::string WriteArchiveContainer(std::span<const ArchiveEntry> entries);

}  // namespace ArchiveNs
