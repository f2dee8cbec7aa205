/*
 * Checks how badge keys, whose parts are joined with &, are added, removed, recorded and saved,
 * and how RedPoint components show or hide a dot as the keys change. The fixture collects add and
 * remove events in one list, while Store and Stored go to the archive directly, past the module,
 * to plant or read saved data. Serialize writes the tree and the records; Restart followed by
 * ReadSaveFile shows what survived. The order matters: a module used before the file is read must
 * not save over what is stored.
 */
#include "ui/red_point/red_point.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientArchive.pb.h"
#include "core/event/event_manager.h"
#include "data/archive/archive_manager.h"
#include "data/archive/start_archive.h"
#include "engine/core/files.h"
#include "engine/core/game_object.h"
#include "support/headless_fixture.h"
#include "ui/red_point/red_point_event.h"
#include "ui/red_point/red_point_module.h"

namespace GameLib::RedPointNs {
namespace {

using ArchiveNs::ArchiveManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RedPoints : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    EventManageNs::EventManager::AddListener<RedPointEvent, std::string>(
        nullptr, RedPointEvent::OnKeyAdd, [this](const std::string& key) { events.push_back("add " + key); });
    EventManageNs::EventManager::AddListener<RedPointEvent, std::string>(
        nullptr, RedPointEvent::OnKeyRemove, [this](const std::string& key) { events.push_back("remove " + key); });
  }

  // The game's start-up: the file store in the data folder, then the file read.
  static void ReadSaveFile() { archivetest::StartArchive(); }
  // Takes the tree as raw text and does not parse it, so a test can also store a tree that the
  // module will fail to read.
  static void Store(const std::string& tree, const std::vector<std::string>& records) {
    auto message = std::make_shared<ArchiveNs::RedPointArchive>();
    message->set_triejsonstr(tree);
    for (const std::string& record : records) message->add_records(record);
    ASSERT_TRUE(ArchiveManager::SaveData(message));
  }
  static ArchiveNs::RedPointArchive Stored() {
    auto message = std::make_shared<ArchiveNs::RedPointArchive>();
    ArchiveManager::LoadData(message);
    return *message;
  }
  static RedPointModule& Module() { return *RedPointModule::Instance(); }

  // Returns the dot, whose active state the tests check, and hands the component back through the
  // reference. The dot is a separate child, so hiding it does not deactivate the object that holds
  // the badge.
  eng::GameObject* MakeBadge(RedPoint*& badge) {
    eng::GameObject* holder = eng::GameObject::Create("badge");
    eng::GameObject* dot = eng::GameObject::Create("dot");
    dot->transform()->SetParent(holder->transform());
    badge = holder->AddComponent<RedPoint>();
    badge->targetobj = dot;
    return dot;
  }

  std::vector<std::string> events;
};

TEST_F(RedPoints, KeysFromPartsEndWithTheSeparatorAndParentsFindThem) {
  ReadSaveFile();
  // The separator follows each part, the last one included: Card and 7 give "Card&7&". The lookup
  // starts at the root, so "7&" is not found although the key ends in it.
  Module().Add(std::vector<std::string>{RedPointLib::Card, "7"});
  EXPECT_TRUE(Module().HasKey("Card&7&"));
  EXPECT_TRUE(Module().HasKey("Card"));
  EXPECT_FALSE(Module().HasKey("Card&"));
  EXPECT_FALSE(Module().HasKey("7&"));
  EXPECT_THAT(events, ElementsAre("add Card&7&"));
}

TEST_F(RedPoints, ARemovedKeyIsNeverAddedAgainAndStaysRecordedOverARestart) {
  ReadSaveFile();
  Module().Add("Card&7&");
  EXPECT_TRUE(Module().Remove("Card&7&"));
  EXPECT_FALSE(Module().HasKey("Card&7&"));
  // The record of added keys outlives the removal, and Add skips a recorded key. A badge that was
  // removed therefore does not come back.
  Module().Add("Card&7&");
  EXPECT_FALSE(Module().HasKey("Card&7&"));
  Module().Serialize();
  EXPECT_THAT(Stored().records(), ElementsAre("Card&7&"));

  Restart();
  ReadSaveFile();
  Module().Add("Card&7&");
  EXPECT_FALSE(Module().HasKey("Card&7&"));
}

// "Card" is only a node on the way to "Card&7&", so Remove finds it, answers true and raises the
// event, but leaves the key below it alone. "Potion" matches nothing: the answer is false and
// there is no event.
TEST_F(RedPoints, RemoveOfAPrefixDeletesNothingButStillAnswersAndRaises) {
  ReadSaveFile();
  Module().Add("Card&7&");
  EXPECT_FALSE(Module().Remove("Potion"));
  EXPECT_TRUE(Module().Remove("Card"));
  EXPECT_TRUE(Module().HasKey("Card&7&"));
  EXPECT_THAT(events, ElementsAre("add Card&7&", "remove Card"));
}

TEST_F(RedPoints, TheTreeAndRecordsRoundTripThroughTheSaveFile) {
  ReadSaveFile();
  Module().Add("Actor&1&");
  Module().Add("Treasure");
  Module().Remove("Treasure");
  Module().Serialize();
  Restart();
  ReadSaveFile();
  EXPECT_TRUE(Module().HasKey("Actor&1&"));
  EXPECT_FALSE(Module().HasKey("Treasure"));
  // The removed key is gone from the tree but still among the records, so the two must be saved
  // separately.
  EXPECT_EQ(Module().records(), (std::set<std::string>{"Actor&1&", "Treasure"}));
}

TEST_F(RedPoints, NothingStoredGivesAnEmptyTreeAndRecordSet) {
  ReadSaveFile();
  EXPECT_FALSE(Module().HasKey(""));
  // An empty store counts as a successful read; otherwise a new player's badges could never be
  // saved.
  EXPECT_TRUE(Module().IsArchiveLoaded());
  EXPECT_TRUE(Module().records().empty());
}

TEST_F(RedPoints, InvalidUtf8IsReplacedOnceSoTheSaveStillEncodes) {
  ReadSaveFile();
  // The byte FF never occurs in valid UTF-8. It becomes U+FFFD, the bytes EF BF BD, before it
  // reaches the tree or the records, as protobuf string fields must hold UTF-8.
  Module().Add("Card&\xff&");
  Module().Serialize();
  EXPECT_THAT(Stored().records(), ElementsAre("Card&\xef\xbf\xbd&"));
  EXPECT_THAT(Stored().triejsonstr(), HasSubstr("\"\xef\xbf\xbd\""));
  Restart();
  ReadSaveFile();
  // The raw key still matches, because the lookup makes the same replacement as Add.
  EXPECT_TRUE(Module().HasKey("Card&\xff&"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RedPoints, AUseBeforeTheFileIsReadNeverSavesOverTheStoredBadges) {
  ReadSaveFile();
  Store(R"({"Children": {"Bag": {"Children": {}}}})", {"Bag"});
  Restart();
  Module().Add("Early");  // the save file is not read yet
  Module().Serialize();
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("badges not saved")));
  // Reading the file now replaces the state built up too early: Bag appears and Early is dropped.
  ReadSaveFile();
  EXPECT_TRUE(Module().HasKey("Bag"));
  EXPECT_FALSE(Module().HasKey("Early"));
  EXPECT_EQ(Stored().records_size(), 1);
}

TEST_F(RedPoints, AStoredTreeThatDoesNotReadIsKeptAsStored) {
  ReadSaveFile();
  // This is valid JSON of the wrong shape: Children holds a list where the tree needs an object.
  Store(R"({"Children": ["not", "a", "tree"]})", {"Bag"});
  Restart();
  ReadSaveFile();
  EXPECT_FALSE(Module().HasKey("Bag"));
  EXPECT_FALSE(Module().IsArchiveLoaded());
  // The module can still be used after the failed read, but Serialize refuses to write, so the
  // stored text stays exactly as it was.
  Module().Add("New");
  Module().Serialize();
  EXPECT_EQ(Stored().triejsonstr(), R"({"Children": ["not", "a", "tree"]})");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("badge tree does not read"), HasSubstr("badges not saved")));
}

TEST_F(RedPoints, BadgesShowForTheirKeyAndForKeysBelowAPlainString) {
  ReadSaveFile();
  RedPoint* byParts = nullptr;
  RedPoint* parent = nullptr;
  RedPoint* partCard = nullptr;
  RedPoint* tail = nullptr;
  eng::GameObject* byPartsDot = MakeBadge(byParts);
  eng::GameObject* parentDot = MakeBadge(parent);
  eng::GameObject* partCardDot = MakeBadge(partCard);
  eng::GameObject* tailDot = MakeBadge(tail);
  byParts->Enable(std::vector<std::string>{"Card", "7"});
  parent->Enable(std::string("Card"));
  // A list of parts becomes "Card&", which does not match "Card&7&", while the plain string "Card"
  // used for the parent badge does, as a key lies below it.
  partCard->Enable(std::vector<std::string>{"Card"});
  tail->Enable(std::string("7&"));
  for (eng::GameObject* dot : {byPartsDot, parentDot, partCardDot, tailDot}) EXPECT_FALSE(dot->activeSelf());

  Module().Add(std::vector<std::string>{"Card", "7"});
  EXPECT_TRUE(byPartsDot->activeSelf());
  EXPECT_TRUE(parentDot->activeSelf());
  EXPECT_FALSE(partCardDot->activeSelf());
  EXPECT_FALSE(tailDot->activeSelf());  // refreshed, but 7& itself is absent

  // This was the only key below Card, so the parent badge goes out along with the exact one.
  Module().Remove("Card&7&");
  EXPECT_FALSE(byPartsDot->activeSelf());
  EXPECT_FALSE(parentDot->activeSelf());
}

TEST_F(RedPoints, ABadgeEnablesItselfAFrameAfterItIsEnabledAndStopsWhenDisabled) {
  ReadSaveFile();
  Module().Add("Potion");
  eng::GameObject* holder = eng::GameObject::Create("badge");
  // Created inactive so that targetobj and key are set before the component is enabled and looks
  // at them.
  holder->SetActive(false);
  eng::GameObject* dot = eng::GameObject::Create("dot");
  auto* badge = holder->AddComponent<RedPoint>();
  badge->targetobj = dot;
  badge->key = "Potion";
  holder->SetActive(true);
  EXPECT_TRUE(dot->activeSelf());  // not yet looked
  // Switched off by hand, so that finding it on two frames later proves that the badge looked up
  // its key.
  dot->SetActive(false);
  RunFrames(2);
  EXPECT_TRUE(dot->activeSelf());

  holder->SetActive(false);
  EXPECT_FALSE(dot->activeSelf());
  // This key lies below Potion and would light the badge if it were still listening.
  Module().Add("Potion&2");
  EXPECT_FALSE(dot->activeSelf());
}

TEST_F(RedPoints, EnableOnAnActiveBadgeHidesItFirst) {
  ReadSaveFile();
  Module().Add("Card&1&");
  RedPoint* badge = nullptr;
  eng::GameObject* dot = MakeBadge(badge);
  badge->Enable(std::string("Card&1&"));
  EXPECT_TRUE(dot->activeSelf());
  // The new key is absent, so the dot must go out and not keep the state of the old key.
  badge->Enable(std::string("Card&2&"));
  EXPECT_FALSE(dot->activeSelf());
  badge->Disable();
  // The badge's own key arrives after Disable, so a dot that stays hidden shows that it no longer
  // reacts.
  Module().Add("Card&2&");
  EXPECT_FALSE(dot->activeSelf());
}

}  // namespace
}  // namespace GameLib::RedPointNs
