#pragma once
// Decode-merge of a stored payload into a message, with a defined result when the bytes are bad.
#include <string>

#include <google/protobuf/message.h>

namespace ArchiveNs {

// Merges `payload` into `message` (fields present overwrite, repeated fields append, unknown fields
// are kept). True when the whole payload decoded. On a fault (truncated or malformed wire data,
// invalid UTF-8 in a string field) the message holds exactly the top-level fields that stand
// whole before the faulting one and false is returned; the runtime alone would leave the faulting
// field half-set (an invalid string, a partial nested message).
bool MergeWholeFieldsBeforeFault(google::protobuf::Message& message, const std::string& payload);

}  // namespace ArchiveNs
