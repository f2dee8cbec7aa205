#pragma once
// The badge keys: a key tree with the separator '&' holding the active keys, and the record of every key ever
// added (a key is added once over the life of the save file), both kept in the save message RedPointArchive.
//
// The stored data is read on first use. Until the save file has been read, and for good when the stored message
// or its tree does not decode, the module works on what it holds in memory and Serialize writes nothing, so the
// stored badges are never replaced by an empty or partial set.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/module/module.h"
#include "util/trie/trie.h"

namespace GameLib::RedPointNs {

class RedPointModule : public Module<RedPointModule> {
 public:
  static constexpr char SPLITKEY = '&';

  // Reads the stored message into a new tree and record set (nothing stored: both empty).
  void Deserialize() override;
  // Replaces the stored message with the tree's JSON form and the records, rewriting the save file.
  void Serialize() override;

  // Keys are made valid UTF-8 first (bad bytes become U+FFFD), so the JSON form and the message's string fields
  // always encode. A key ever added does nothing.
  void Add(std::string_view key);
  // Each part followed by '&', so the key ends with an empty last part.
  void Add(const std::vector<std::string>& keys);
  // False when the tree does not find the key; else deletes it (keeping nodes other keys still pass through),
  // raises OnKeyRemove and answers true. The record keeps the key.
  bool Remove(std::string_view key);
  bool HasKey(std::string_view key);

  // Whether the stored data has been read into the module.
  bool IsArchiveLoaded() const { return state_ == State::Loaded; }
  const std::set<std::string>& records() const { return records_; }

  // Each part followed by '&'.
  static std::string JoinParts(const std::vector<std::string>& parts);

 protected:
  // Ends at once.
  eng::RoutinePtr Load() override { return nullptr; }

 private:
  enum class State { NotRead, Loaded, Failed };

  void EnsureLoaded();

  Trie tree_{SPLITKEY};
  std::set<std::string> records_;
  State state_ = State::NotRead;
};

}  // namespace GameLib::RedPointNs
