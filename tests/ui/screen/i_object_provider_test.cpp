// The default bodies of the generic object provider: keyless or keyed registration, opting out, and Get.
#include "ui/screen/i_object_provider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/event/event_manager.h"
#include "support/headless_fixture.h"

namespace {

using EventManageNs::EventManager;

// A provider whose key, order and opt-in come from its constructor, so a test can vary one of them
// and hold the others. It names itself as the provided type, so Get can return the object.
class Offered : public GameLib::UI::IObjectProviderOf<Offered> {
 public:
  Offered(std::int32_t key, std::int32_t piority, bool offered) : key_(key), piority_(piority), offered_(offered) {}
  std::int32_t Key() const override { return key_; }
  std::int32_t Piority() const override { return piority_; }
  bool regist() const override { return offered_; }

 private:
  std::int32_t key_;
  std::int32_t piority_;
  bool offered_;
};

// Provides a type it is not.
class Stranger : public GameLib::UI::IObjectProviderOf<Offered> {};

// Asks the event bus as a consumer would. Key 0 goes through the overload without a key, matching
// a provider that registers keyless. The predicate accepts any candidate, so the answer depends on
// registration and order alone.
Offered* Request(std::int32_t key) {
  const auto any = [](Offered*) { return true; };
  return key == 0 ? EventManager::RequestData<Offered*>(nullptr, any)
                  : EventManager::RequestData<Offered*>(nullptr, key, any);
}

class ObjectProviderTest : public testsupport::HeadlessTest {};

TEST_F(ObjectProviderTest, DefaultsAreKeylessPriorityZeroAndOffered) {
  Stranger plain;
  EXPECT_EQ(plain.Key(), 0);
  EXPECT_EQ(plain.Piority(), 0);
  EXPECT_TRUE(plain.regist());
  EXPECT_EQ(plain.Get(), nullptr) << "Get gives the object only when it is a T";
  Offered offered(0, 0, true);
  EXPECT_EQ(offered.Get(), &offered);
}

struct ProviderCase {
  std::string name;
  std::int32_t key;
  bool offered;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProviderCase. A failing case is then printed by its name.
void PrintTo(const ProviderCase& c, std::ostream* os) { *os << c.name; }

class ObjectProviderRegistrationTest : public ObjectProviderTest,
                                       public ::testing::WithParamInterface<ProviderCase> {};

TEST_P(ObjectProviderRegistrationTest, RegistOffersTheObjectUnderItsKeyAndUnRegistWithdrawsIt) {
  const ProviderCase& c = GetParam();
  Offered provider(c.key, 0, c.offered);
  provider.Regist();
  EXPECT_EQ(Request(c.key), c.offered ? &provider : nullptr);
  // Checks both directions: a keyless provider must not answer for key 7, and a provider under 7
  // must not answer the keyless request.
  EXPECT_EQ(Request(c.key == 0 ? 7 : 0), nullptr) << "nothing under the other key";
  // Runs for the opted-out cases too, where the earlier request already found nothing.
  provider.UnRegist();
  EXPECT_EQ(Request(c.key), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, ObjectProviderRegistrationTest,
                         ::testing::Values(ProviderCase{"Keyless", 0, true}, ProviderCase{"Keyed", 7, true},
                                           ProviderCase{"OptedOut", 7, false},
                                           ProviderCase{"OptedOutKeyless", 0, false}),
                         [](const ::testing::TestParamInfo<ProviderCase>& info) { return info.param.name; });

TEST_F(ObjectProviderTest, ThePriorityOrdersProvidersOfOneKey) {
  Offered late(7, 5, true);
  Offered early(7, -5, true);
  // The later one in order registers first, so registration order cannot explain the result: -5
  // comes before 5.
  late.Regist();
  early.Regist();
  EXPECT_EQ(Request(7), &early);
  early.UnRegist();
  EXPECT_EQ(Request(7), &late);
  // Both providers are locals, so they are withdrawn before they go out of scope.
  late.UnRegist();
}

}  // namespace
