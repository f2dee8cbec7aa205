/*
 * Checks a keyed store of limited size that drops its oldest entry when full and destroys the
 * engine object held there. GetCache takes the entry out as it returns it. Missing and repeated
 * keys are logged as errors, which the tests read through Errors(), while a bad capacity throws.
 */
#include "util/collections/object_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/headless_fixture.h"

namespace {

using GameLib::ObjectCache;

class ObjectCacheTest : public testsupport::HeadlessTest {};

TEST_F(ObjectCacheTest, EvictsTheOldestAndDestroysItsEngineObject) {
  ObjectCache<std::string, eng::GameObject*> cache(2);
  eng::GameObject* first = eng::GameObject::Create("first");
  // The Ref turns false once its object is destroyed, which the raw pointer can't show.
  eng::Ref<eng::GameObject> firstRef(first);
  cache.AddCache("k1", first);
  cache.AddCache("k2", eng::GameObject::Create("second"));
  // With a capacity of 2, the third add pushes out k1 and leaves k2 and k3.
  cache.AddCache("k3", eng::GameObject::Create("third"));

  EXPECT_FALSE(cache.HasCache("k1"));
  EXPECT_TRUE(cache.HasCache("k2"));
  EXPECT_TRUE(cache.HasCache("k3"));
  EXPECT_EQ(cache.Count(), 2);
  RunFrames(1);  // destroys take effect at the end of the frame
  EXPECT_FALSE(firstRef);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectCacheTest, EvictedRefsAreDestroyedToo) {
  ObjectCache<int, eng::Ref<eng::GameObject>> cache(1);
  eng::Ref<eng::GameObject> old(eng::GameObject::Create("old"));
  // The cache holds a Ref here instead of a raw pointer, and eviction has to destroy the object
  // behind it just the same.
  cache.AddCache(1, old);
  cache.AddCache(2, eng::GameObject::Create("new"));
  RunFrames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(cache.HasCache(2));
}

TEST_F(ObjectCacheTest, GetCacheHandsOutAndForgetsTheKey) {
  ObjectCache<std::string, int> cache(2);
  cache.AddCache("k1", 10);
  cache.AddCache("k2", 20);
  EXPECT_EQ(cache.GetCache("k1"), 10);
  EXPECT_FALSE(cache.HasCache("k1"));

  // The key is free again, and the entry handed out no longer counts against the capacity.
  cache.AddCache("k1", 11);
  EXPECT_TRUE(cache.HasCache("k2"));
  EXPECT_EQ(cache.GetCache("k1"), 11);

  ClearLogs();
  // A miss returns the default of the value type, 0 for int, so only the log tells it from a
  // stored 0.
  EXPECT_EQ(cache.GetCache("k1"), 0);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Cache not found for key: k1"}));
}

TEST_F(ObjectCacheTest, AddingAnExistingKeyLogsAndKeepsTheCache) {
  ObjectCache<std::string, int> cache(3);
  cache.AddCache("k", 1);
  // The second value is dropped, not swapped in: the key still gives 1 below.
  cache.AddCache("k", 2);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Trying to add an existing cache with key: k"}));
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.GetCache("k"), 1);
}

TEST_F(ObjectCacheTest, NullKeyPrintsNothing) {
  ObjectCache<const int*, int> cache(1);
  cache.GetCache(nullptr);
  // A null pointer key is written as empty text, so the message ends after the colon and space.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Cache not found for key: "}));
}

TEST(ObjectCache, CapacityBelowOneIsRefused) {
  for (int capacity : {0, -3}) {
    EXPECT_THROW((ObjectCache<int, int>(capacity)), std::invalid_argument) << capacity;
  }
}

}  // namespace
