// The UserSave container: whatever the reader takes from any bytes, the writer writes back in a
// form that the reader reads again to the same entries, cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/archive/archive_container.h"
#include "data/archive/utf8_repair.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ArchiveNs::ContainerReadResult first = ArchiveNs::ReadArchiveContainer(bytes);
  for (const ArchiveNs::ArchiveEntry& entry : first.entries) {
    if (ArchiveNs::ReplaceInvalidUtf8(entry.key) != entry.key) std::abort();
  }

  const std::string written = ArchiveNs::WriteArchiveContainer(first.entries);
  const ArchiveNs::ContainerReadResult second = ArchiveNs::ReadArchiveContainer(written);
  if (second.error || second.shortPayload || second.trailingBytes != 0) std::abort();
  if (second.entries != first.entries) std::abort();
  if (ArchiveNs::WriteArchiveContainer(second.entries) != written) std::abort();
  return 0;
}
