#pragma once
// Shared body of the save message targets: the archive's fault-tolerant decode agrees with the
// runtime on sound bytes, and whatever it keeps from unsound bytes encodes and decodes stably.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/util/message_differencer.h>

#include "data/archive/payload_merge.h"

template <class M>
int FuzzSaveMessage(const uint8_t* data, size_t size) {
  google::protobuf::LogSilencer quiet;
  const std::string payload(reinterpret_cast<const char*>(data), size);

  M direct;
  const bool directDecodes = direct.MergeFromString(payload);
  M careful;
  const bool carefulDecodes = ArchiveNs::MergeWholeFieldsBeforeFault(careful, payload);
  if (directDecodes != carefulDecodes) std::abort();
  if (directDecodes && !google::protobuf::util::MessageDifferencer::Equals(direct, careful)) std::abort();

  const std::string encoded = careful.SerializeAsString();
  M again;
  if (!again.MergeFromString(encoded)) std::abort();
  if (again.SerializeAsString() != encoded) std::abort();

  // Decoding merges: the same bytes twice equal their concatenation.
  if (directDecodes) {
    M twice;
    if (!twice.MergeFromString(payload) || !twice.MergeFromString(payload)) std::abort();
    M concatenated;
    if (!concatenated.MergeFromString(payload + payload)) std::abort();
    if (!google::protobuf::util::MessageDifferencer::Equals(twice, concatenated)) std::abort();
  }
  return 0;
}
