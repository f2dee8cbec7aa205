// Save message LevelArchive, decoded from any bytes as the archive decodes its stored payloads.
#include "ClientArchive.pb.h"
#include "fuzz/save_message_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzSaveMessage<ArchiveNs::LevelArchive>(data, size);
}
