/*
 * Converts between container bytes and entries. Reading moves one ByteCursor through the count and
 * then through ReadEntry for each entry; a Fault thrown on the way ends in ReadArchiveContainer as
 * the error text, with the finished entries kept. Writing checks the count and the lengths before
 * it builds output, so a length that does not fit throws before a byte is produced.
 */
#include "data/archive/archive_container.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "data/archive/utf8_repair.h"

namespace ArchiveNs {
namespace {

constexpr std::size_t kInt32Max = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
// 32 bits in groups of 7 need five groups. The writer also uses this as its upper bound for a key
// length's size.
constexpr int kMaxLengthGroups = 5;

// Reads forward over the input; every read either succeeds or leaves an error text.
class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size() - position_; }

  std::optional<std::int32_t> ReadInt32() {
    if (Left() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Going through unsigned char keeps bytes from 0x80 up from being sign-extended over the
      // higher bits. Bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300.
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[position_ + i])) << (8 * i);
    }
    position_ += 4;
    return static_cast<std::int32_t>(value);
  }

  std::optional<unsigned char> ReadByte() {
    if (Left() < 1) return std::nullopt;
    return static_cast<unsigned char>(bytes_[position_++]);
  }

  // At most `count` bytes: fewer when the input ends first.
  std::string_view Take(std::size_t count) {
    // position_ never passes the end, so substr cannot throw; at the end it gives an empty view.
    // The view points into the input and copies nothing.
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += taken.size();
    return taken;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// Not derived from std::exception, so the catch below takes format faults only and lets others,
// such as std::bad_alloc, through.
struct Fault {
  std::string text;
};

// The key length: up to five 7-bit groups, least significant first, as a signed 32-bit value.
std::int32_t ReadKeyLength(ByteCursor& cursor, int entry) {
  // The high bit of a byte says that another group follows. Bytes AC 02 give 0x2C + (2 << 7) =
  // 300.
  std::uint32_t value = 0;
  for (int group = 0; group < kMaxLengthGroups; ++group) {
    const auto byte = cursor.ReadByte();
    if (!byte) throw Fault{fmt::format("unexpected end of input in the key length of entry {}", entry)};
    const std::uint32_t bits = *byte & 0x7Fu;
    // The fifth group holds only the top four bits of 32.
    if (group == kMaxLengthGroups - 1 && (*byte & 0x80u) == 0 && bits > 0x0Fu) {
      throw Fault{fmt::format("format error in the key length of entry {}: more than 32 bits", entry)};
    }
    value |= bits << (7 * group);
    // A fifth group of 8 or more sets bit 31 and comes out negative, which ReadEntry refuses.
    if ((*byte & 0x80u) == 0) return static_cast<std::int32_t>(value);
  }
  throw Fault{fmt::format("format error in the key length of entry {}: more than {} groups", entry, kMaxLengthGroups)};
}

ArchiveEntry ReadEntry(ByteCursor& cursor, int entry, bool& shortPayload) {
  const std::int32_t keyLength = ReadKeyLength(cursor, entry);
  // Must come before the cast to size_t, which would turn -1 into a huge length.
  if (keyLength < 0) throw Fault{fmt::format("negative key length {} in entry {}", keyLength, entry)};
  if (cursor.Left() < static_cast<std::size_t>(keyLength)) {
    throw Fault{fmt::format("unexpected end of input in the key of entry {}: {} bytes needed, {} left", entry,
                            keyLength, cursor.Left())};
  }
  ArchiveEntry read;
  // The cursor moves by the stored length, but the repaired key can be longer: U+FFFD takes three
  // bytes.
  read.key = ReplaceInvalidUtf8(cursor.Take(static_cast<std::size_t>(keyLength)));

  const auto payloadLength = cursor.ReadInt32();
  if (!payloadLength) throw Fault{fmt::format("unexpected end of input in the payload length of entry {}", entry)};
  if (*payloadLength < 0) throw Fault{fmt::format("negative payload length {} in entry {}", *payloadLength, entry)};
  // Only what is there: a length past the end takes the shorter payload without error.
  const std::string_view payload = cursor.Take(static_cast<std::size_t>(*payloadLength));
  // The cursor is now at the end, so if the count promises another entry, its key length faults.
  if (payload.size() < static_cast<std::size_t>(*payloadLength)) shortPayload = true;
  read.payload.assign(payload);
  return read;
}

void AppendInt32(std::string& out, std::size_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void AppendKeyLength(std::string& out, std::size_t value) {
  // 300 is written as AC 02, and 0 as the single byte 00.
  while (value >= 0x80u) {
    out.push_back(static_cast<char>((value & 0x7Fu) | 0x80u));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

void CheckFits(std::size_t length, std::string_view what) {
  if (length > kInt32Max) throw std::length_error(fmt::format("save archive: {} of {} does not fit", what, length));
}

}  // namespace

ContainerReadResult ReadArchiveContainer(std::string_view bytes) {
  ContainerReadResult result;
  ByteCursor cursor(bytes);
  try {
    const auto count = cursor.ReadInt32();
    if (!count) throw Fault{fmt::format("unexpected end of input in the entry count: {} bytes", bytes.size())};
    // No reserve by the count: it is not trusted.
    for (std::int32_t i = 0; i < *count; ++i) {
      // A throwing ReadEntry pushes nothing, so a half-read entry never reaches the result.
      result.entries.push_back(ReadEntry(cursor, i + 1, result.shortPayload));
    }
    result.trailingBytes = cursor.Left();
  } catch (const Fault& fault) {
    result.error = fault.text;
  }
  return result;
}

std::string WriteArchiveContainer(std::span<const ArchiveEntry> entries) {
  CheckFits(entries.size(), "entry count");
  std::size_t total = 4;
  for (const ArchiveEntry& entry : entries) {
    CheckFits(entry.key.size(), "key length");
    CheckFits(entry.payload.size(), "payload length");
    // An upper bound: a key of 8 bytes with a payload of 10 reserves 4 + 5 + 8 + 4 + 10 = 31 bytes
    // and writes 27, since its key length takes one byte.
    total += kMaxLengthGroups + entry.key.size() + 4 + entry.payload.size();
  }
  std::string out;
  out.reserve(total);
  AppendInt32(out, entries.size());
  for (const ArchiveEntry& entry : entries) {
    AppendKeyLength(out, entry.key.size());
    out.append(entry.key);
    AppendInt32(out, entry.payload.size());
    out.append(entry.payload);
  }
  return out;
}

}  // namespace ArchiveNs
