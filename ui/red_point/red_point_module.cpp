/*
 * Keeps badge keys in a tree for lookup and in a record set that bars a key from being added
 * twice. Add, Remove, HasKey and Serialize run EnsureLoaded before touching either, which reads
 * the save once it is available. Changes are made in memory and announced as events; Serialize is
 * what hands them to the archive.
 */
#include "ui/red_point/red_point_module.h"

#include <memory>

#include "ClientArchive.pb.h"
#include "core/event/event_manager.h"
#include "data/archive/archive_manager.h"
#include "data/archive/utf8_repair.h"
#include "engine/core/log.h"
#include "ui/red_point/red_point_event.h"

namespace GameLib::RedPointNs {
// The parts {"Card", "7"} become "Card&7&"; an empty list gives an empty key.
std::string RedPointModule::JoinParts(const std::vector<std::string>& parts) {
  std::string key;
  for (const std::string& part : parts) key += part + SPLITKEY;
  return key;
}

void RedPointModule::Deserialize() {
  if (!ArchiveNs::ArchiveManager::IsUserArchiveRead()) {
    // Staying in NotRead makes the next EnsureLoaded try again, whereas Failed is not retried
    // there.
    state_ = State::NotRead;
    return;
  }
  auto message = std::make_shared<ArchiveNs::RedPointArchive>();
  if (!ArchiveNs::ArchiveManager::LoadData(message)) {
    eng::Log::Error("RedPointModule: the stored badges do not decode; they are kept as stored and not saved over");
    state_ = State::Failed;
    return;
  }
  // Parsing into a local tree means an error leaves tree_ and records_ as they were.
  Trie tree(SPLITKEY);
  try {
    tree.Deserialize(message->triejsonstr());
  } catch (const TrieJsonError& error) {
    eng::Log::ErrorF(
        "RedPointModule: the stored badge tree does not read ({0}); it is kept as stored and not saved over",
        error.what());
    state_ = State::Failed;
    return;
  }
  tree_ = std::move(tree);
  records_ = std::set<std::string>(message->records().begin(), message->records().end());
  state_ = State::Loaded;
}

void RedPointModule::Serialize() {
  EnsureLoaded();
  if (state_ != State::Loaded) {
    eng::Log::Error("RedPointModule: badges not saved, the stored ones were never read");
    return;
  }
  auto message = std::make_shared<ArchiveNs::RedPointArchive>();
  message->set_triejsonstr(tree_.Serialize());
  for (const std::string& record : records_) message->add_records(record);
  ArchiveNs::ArchiveManager::SaveData(message);
}

void RedPointModule::EnsureLoaded() {
  if (state_ == State::NotRead) Deserialize();
}

void RedPointModule::Add(std::string_view key) {
  EnsureLoaded();
  std::string valid = ArchiveNs::ReplaceInvalidUtf8(key);
  // The records are asked, not the tree, so a key removed earlier does not come back.
  if (records_.contains(valid)) return;
  records_.insert(valid);
  tree_.Insert(valid);
  EventManageNs::EventManager::TriggerEvent(this, RedPointEvent::OnKeyAdd, valid);
}

void RedPointModule::Add(const std::vector<std::string>& keys) { Add(JoinParts(keys)); }

bool RedPointModule::Remove(std::string_view key) {
  EnsureLoaded();
  const std::string valid = ArchiveNs::ReplaceInvalidUtf8(key);
  if (!tree_.Search(valid)) return false;
  // The tree changes before the event goes out, because RedPoint answers it by calling HasKey.
  tree_.Delete(valid);
  EventManageNs::EventManager::TriggerEvent(this, RedPointEvent::OnKeyRemove, valid);
  return true;
}

bool RedPointModule::HasKey(std::string_view key) {
  EnsureLoaded();
  return tree_.Search(ArchiveNs::ReplaceInvalidUtf8(key));
}

}  // namespace GameLib::RedPointNs
