#pragma once
// IUserArchiveData: what the archive holds and fills for each top-level save message. The
// generated message classes cannot be extended, so the interface wraps a message instead.
#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

#include <google/protobuf/message.h>

#include "ClientArchive.pb.h"

namespace ArchiveNs {

class IUserArchiveData {
 public:
  virtual ~IUserArchiveData() = default;

  virtual google::protobuf::Message& Message() = 0;

  // Hooks around encoding and decoding; empty unless an implementation needs them.
  virtual void BeforeSerialize() {}
  virtual void OnSerialize() {}
  virtual void OnDeserialize() {}
};

// The four top-level save messages; the nested ArchiveSlot is not saved on its own.
template <class M>
concept UserArchiveMessage = std::same_as<M, GameSettings> || std::same_as<M, GlobalInfo> ||
                             std::same_as<M, RedPointArchive> || std::same_as<M, LevelArchive>;

// The adapter of a top-level message, with the empty hooks. It shares the message with its
// caller: changes the caller makes after a save are seen by the archive's next save.
template <UserArchiveMessage M>
class UserArchiveData final : public IUserArchiveData {
 public:
  explicit UserArchiveData(std::shared_ptr<M> message) : message_(std::move(message)) {
    if (!message_) throw std::invalid_argument("UserArchiveData: null message");
  }

  M& Message() override { return *message_; }
  const std::shared_ptr<M>& Shared() const { return message_; }

 private:
  std::shared_ptr<M> message_;
};

}  // namespace ArchiveNs
