/*
 * Checks a cache that files a value under its key and its static type together, reached through
 * one shared instance. GetValue copies a slot into an output argument and keeps the slot, while
 * PopValue returns the value and removes it. On a miss both give the type's default, and the tests
 * also expect PopValue to log an error naming key and type.
 */
#include "core/cache/data_cache_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace cachetest {
struct ButtonElement {
  int id = 0;
};
}  // namespace cachetest

namespace {

using cachetest::ButtonElement;

class DataCache : public testsupport::HeadlessTest {
 protected:
  DataCacheManager& cache() { return *DataCacheManager::Instance(); }
};

TEST_F(DataCache, SameKeyUnderAnotherTypeIsAnotherSlot) {
  cache().SetCache(true, DataCacheManager::EDITDECK);
  bool editing = false;
  EXPECT_TRUE(cache().GetValue(editing, DataCacheManager::EDITDECK));
  EXPECT_TRUE(editing);

  ButtonElement stale;
  // Starts out non-null so that the nullptr below can only come from the miss.
  ButtonElement* button = &stale;
  EXPECT_FALSE(cache().GetValue(button, DataCacheManager::EDITDECK));
  EXPECT_EQ(button, nullptr) << "a miss writes the default value";

  cache().SetCache(5, DataCacheManager::EDITDECK);
  EXPECT_EQ(cache().PopValue<int>(DataCacheManager::EDITDECK), 5);
  EXPECT_TRUE(cache().GetValue(editing, DataCacheManager::EDITDECK)) << "popping the int leaves the bool";
}

TEST_F(DataCache, SecondSetReplacesAndPopRemoves) {
  cache().SetCache(1, "ContinuousCount");
  cache().SetCache(2, "ContinuousCount");
  EXPECT_EQ(cache().PopValue<int>("ContinuousCount"), 2);
  EXPECT_TRUE(Errors().empty());

  // The first pop emptied the slot, so this one yields int's default 0 and adds the only error
  // recorded so far.
  EXPECT_EQ(cache().PopValue<int>("ContinuousCount"), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{"no cache , key:ContinuousCount, type:int"});
  int value = -1;
  EXPECT_FALSE(cache().GetValue(value, "ContinuousCount"));
  EXPECT_EQ(value, 0);
}

TEST_F(DataCache, MissesNameTheFullTypeAndLeaveTheCacheUnchanged) {
  cache().SetCache(std::string("kept"), "group");
  EXPECT_EQ(cache().PopValue<ButtonElement*>("group"), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{"no cache , key:group, type:cachetest.ButtonElement*"});
  std::string text;
  EXPECT_TRUE(cache().GetValue(text, "group"));
  EXPECT_EQ(text, "kept");
}

TEST_F(DataCache, GetValueDoesNotRemove) {
  cache().SetCache(3.5f, "speed");
  float speed = 0;
  EXPECT_TRUE(cache().GetValue(speed, "speed"));
  EXPECT_TRUE(cache().GetValue(speed, "speed"));
  EXPECT_EQ(cache().PopValue<float>("speed"), 3.5f);
}

TEST_F(DataCache, ValuesAreCopiedAndObjectsReferenced) {
  std::vector<int> list{1, 2};
  cache().SetCache(list, "list");
  // Growing the source to three elements must not reach the cache, which still holds {1, 2}.
  list.push_back(3);
  std::vector<int> cached;
  ASSERT_TRUE(cache().GetValue(cached, "list"));
  EXPECT_EQ(cached, (std::vector<int>{1, 2}));

  ButtonElement selected{7};
  cache().SetCache(&selected, "uniqGroup");
  // Only the pointer is cached, so the change from 7 to 8 shows through it, and the object must
  // outlive its use.
  selected.id = 8;
  ButtonElement* found = nullptr;
  ASSERT_TRUE(cache().GetValue(found, "uniqGroup"));
  EXPECT_EQ(found, &selected);
  EXPECT_EQ(found->id, 8);
}

}  // namespace
