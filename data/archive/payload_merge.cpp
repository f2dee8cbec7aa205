#include "data/archive/payload_merge.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/wire_format_lite.h>

namespace ArchiveNs {
namespace {

using google::protobuf::Message;

bool MergeBytes(Message& message, const std::string& bytes) { return message.MergeFromString(bytes); }

}  // namespace

bool MergeWholeFieldsBeforeFault(Message& message, const std::string& payload) {
  // The runtime logs bad UTF-8 on its own; the caller reports the fault once, with its key.
  google::protobuf::LogSilencer quiet;
  if (payload.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;

  // Validate on a scratch copy first, so that the caller's message is touched only by bytes that decode.
  std::unique_ptr<Message> scratch(message.New());
  if (MergeBytes(*scratch, payload)) return MergeBytes(message, payload);

  // Slow path, faults only: walk the top-level fields and merge each one that decodes on its own.
  // Merging field by field equals merging their concatenation.
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(payload.data()),
                                               static_cast<int>(payload.size()));
  int fieldStart = 0;
  while (true) {
    const std::uint32_t tag = input.ReadTag();
    if (tag == 0 || !google::protobuf::internal::WireFormatLite::SkipField(&input, tag)) break;
    const int fieldEnd = input.CurrentPosition();
    const std::string field = payload.substr(fieldStart, fieldEnd - fieldStart);
    scratch.reset(message.New());
    if (!MergeBytes(*scratch, field)) break;
    MergeBytes(message, field);
    fieldStart = fieldEnd;
  }
  return false;
}

}  // namespace ArchiveNs
