#include "core/singleton/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/reset_hooks.h"
#include "support/headless_fixture.h"

namespace {

struct Counters {
  int constructed = 0;
  int inits = 0;
  int disposed = 0;
};
Counters counters;

class Manager : public Singleton<Manager>, public ISingleton {
 public:
  Manager() { ++counters.constructed; }
  Manager* seenFromInit = nullptr;

 private:
  // Private on purpose: the creator reaches it through the interface.
  void Init() override {
    ++counters.inits;
    seenFromInit = Instance();
  }
};

class Pool : public ISingleton {
 public:
  Pool() { ++counters.constructed; }
  void Init() override { ++counters.inits; }
  void Dispose() { ++counters.disposed; }
};

struct PlainHolder {
  PlainHolder() { ++counters.constructed; }
};

bool failConstruction = false;
struct Fragile {
  Fragile() {
    if (failConstruction) throw std::runtime_error("constructor failed");
  }
};

struct FailingInit : ISingleton {
  void Init() override { throw std::runtime_error("init failed"); }
};

class Singletons : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    counters = {};
    failConstruction = false;
  }
};

TEST_F(Singletons, CreatesOnFirstAccessAndInitsOnce) {
  Manager* first = Manager::Instance();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(counters.constructed, 1);
  EXPECT_EQ(counters.inits, 1);
  EXPECT_EQ(first->seenFromInit, first) << "Instance inside Init must not create a second object";
}

TEST_F(Singletons, PlainCollectionTypesServeAsSharedScratch) {
  Singleton<std::vector<int>>::Instance()->push_back(7);
  EXPECT_EQ(*Singleton<std::vector<int>>::Instance(), std::vector<int>{7});
}

TEST_F(Singletons, SingletonAndSingletonPOfOneTypeAreSeparate) {
  Singleton<std::vector<int>>::Instance()->push_back(1);
  EXPECT_TRUE(SingletonP<std::vector<int>>::Instance()->empty());
  SingletonP<std::vector<int>>::DestroyInstance();
  EXPECT_EQ(*Singleton<std::vector<int>>::Instance(), std::vector<int>{1});
}

TEST_F(Singletons, ConstructorAndInitErrorsPassThrough) {
  failConstruction = true;
  EXPECT_THROW(SingletonP<Fragile>::Instance(), std::runtime_error);
  EXPECT_FALSE(SingletonP<Fragile>::HasInstance());
  failConstruction = false;
  EXPECT_NE(SingletonP<Fragile>::Instance(), nullptr);

  EXPECT_THROW(SingletonP<FailingInit>::Instance(), std::runtime_error);
  EXPECT_TRUE(SingletonP<FailingInit>::HasInstance()) << "the instance is stored before Init runs";
}

TEST_F(Singletons, ResetHooksForgetInstances) {
  Manager::Instance();
  eng::RunResetHooks();
  Manager* fresh = Manager::Instance();
  EXPECT_EQ(counters.constructed, 2);
  EXPECT_EQ(fresh->seenFromInit, fresh);
}

TEST_F(Singletons, SingletonPHasInstanceNeverCreates) {
  EXPECT_FALSE(SingletonP<Pool>::HasInstance());
  EXPECT_FALSE(SingletonP<Pool>::HasInstance());
  EXPECT_EQ(counters.constructed, 0);
  Pool* pool = SingletonP<Pool>::Instance();
  EXPECT_TRUE(SingletonP<Pool>::HasInstance());
  EXPECT_EQ(SingletonP<Pool>::Self(), pool);
  EXPECT_EQ(counters.inits, 1);
}

TEST_F(Singletons, SingletonPDestroyInstanceDisposesExactlyOnce) {
  SingletonP<Pool>::Instance();
  SingletonP<Pool>::DestroyInstance();
  EXPECT_EQ(counters.disposed, 1);
  EXPECT_FALSE(SingletonP<Pool>::HasInstance());

  SingletonP<Pool>::DestroyInstance();
  EXPECT_EQ(counters.disposed, 1) << "nothing left to dispose";

  SingletonP<Pool>::Instance();
  EXPECT_EQ(counters.constructed, 2) << "the next Instance creates a fresh one";
  EXPECT_EQ(counters.inits, 2);
}

TEST_F(Singletons, SingletonPDestroysInstancesWithoutDispose) {
  SingletonP<PlainHolder>::Instance();
  SingletonP<PlainHolder>::DestroyInstance();
  EXPECT_FALSE(SingletonP<PlainHolder>::HasInstance());
  SingletonP<PlainHolder>::Instance();
  EXPECT_EQ(counters.constructed, 2);
}

}  // namespace
