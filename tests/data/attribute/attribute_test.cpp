/*
 * Checks how an attribute set keeps an origin value per kind, applies modifiers to it and reports
 * changes. Setting a value or adding or removing a modifier recalculates that kind, and listeners
 * hear of it only if the result differs. A small modifier class stands behind most tests, and the
 * last one builds whole attribute sets from configured pairs.
 */
#include "data/attribute/attribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/attribute/attribute_configer.h"

namespace {

using AttributeNs::AttrModifier;
using AttributeNs::AttrModifyCalculator;
using AttributeNs::Attribute;
using AttributeNs::ModifierType;

enum class Stat { Health = 1, Speed = 2, Armor = 3 };

// Affects one stat only; a neutral ValuePuls 0 elsewhere.
class StatModifier : public AttrModifier<Stat> {
 public:
  StatModifier(Stat stat, ModifierType type, float value) : stat_(stat), calculator_(type, value) {}
  // Answers for whichever kind is being calculated. Adding 0 leaves the accumulators unchanged, so
  // a modifier has no effect on kinds other than its own.
  AttrModifyCalculator GetCalculator(Stat modifyType) override {
    ++calls;
    return modifyType == stat_ ? calculator_ : AttrModifyCalculator(ModifierType::ValuePuls, 0);
  }
  int calls = 0;

 private:
  Stat stat_;
  AttrModifyCalculator calculator_;
};

std::shared_ptr<StatModifier> Modifier(Stat stat, ModifierType type, float value) {
  return std::make_shared<StatModifier>(stat, type, value);
}

TEST(Attribute, ModifiersOfEveryKindCombineInTheFixedOrder) {
  Attribute<Stat> attribute;
  attribute.SetValue(Stat::Health, 10);
  EXPECT_EQ(attribute.GetValue(Stat::Health), 10);
  // The modifiers are added in an order unlike that of the formula, and some kinds come twice: the
  // two ratios add up to 0.5 while the two factors multiply to 3.
  attribute.AddModifier(Modifier(Stat::Health, ModifierType::ValueRatio, 2), Stat::Health);
  attribute.AddModifier(Modifier(Stat::Health, ModifierType::ValuePuls, 5), Stat::Health);
  attribute.AddModifier(Modifier(Stat::Health, ModifierType::RatioPlus, 0.25f), Stat::Health);
  attribute.AddModifier(Modifier(Stat::Health, ModifierType::BasicPlus, 2), Stat::Health);
  attribute.AddModifier(Modifier(Stat::Health, ModifierType::RatioPlus, 0.25f), Stat::Health);
  attribute.AddModifier(Modifier(Stat::Health, ModifierType::ValueRatio, 1.5f), Stat::Health);
  // A kind without an enumerator contributes nothing, in spite of its large value.
  attribute.AddModifier(Modifier(Stat::Health, static_cast<ModifierType>(7), 100), Stat::Health);
  // ((10 + 2) * (0.5 + 1) + 5) * (2 * 1.5)
  EXPECT_EQ(attribute.GetValue(Stat::Health), 69);
  // Modifiers leave the origin value untouched, which is what lets them be removed again without
  // loss.
  EXPECT_EQ(attribute.GetOriginValue(Stat::Health), 10);
}

TEST(Attribute, RecalculatesOnEveryChangeAndReportsOnlyRealChanges) {
  Attribute<Stat> attribute;
  std::vector<Stat> changes;
  const int token = 0;
  attribute.OnAttrChange += eng::Delegate<Stat>(&token, [&](Stat stat) { changes.push_back(stat); });

  // A kind that was not set counts as 0, so setting Speed to 0 is no change.
  attribute.SetValue({{Stat::Health, 10}, {Stat::Speed, 0}, {Stat::Armor, 3}});
  EXPECT_EQ(changes, (std::vector<Stat>{Stat::Health, Stat::Armor})) << "Speed stayed 0";
  EXPECT_EQ(attribute.GetValue(Stat::Health), 10) << "read once, so the memo holds Health";

  const auto bonus = Modifier(Stat::Health, ModifierType::ValuePuls, 5);
  attribute.AddModifier(bonus, Stat::Health);
  EXPECT_EQ(attribute.GetValue(Stat::Health), 15) << "the memo was dropped";
  attribute.SetValue(Stat::Health, 10);
  EXPECT_EQ(changes.size(), 3u) << "same origin, same value: no report";

  // This modifier has equal contents but is another object. Removal goes by identity, so whoever
  // adds a modifier must keep its pointer to take it off again.
  attribute.RemoveModifier(Modifier(Stat::Health, ModifierType::ValuePuls, 5), Stat::Health);
  EXPECT_EQ(attribute.GetValue(Stat::Health), 15) << "only that very modifier is removed";
  attribute.RemoveModifier(bonus, Stat::Speed);
  EXPECT_EQ(attribute.GetValue(Stat::Health), 15) << "removing from another kind leaves Health alone";
  attribute.RemoveModifier(bonus, Stat::Health);
  EXPECT_EQ(attribute.GetValue(Stat::Health), 10);
  // The two first values, then 10 to 15 on adding the bonus and 15 to 10 on removing it. The calls
  // that changed nothing left no trace.
  EXPECT_EQ(changes, (std::vector<Stat>{Stat::Health, Stat::Armor, Stat::Health, Stat::Health}));
}

TEST(Attribute, UnsetKindsReadAsZeroAndFalse) {
  Attribute<Stat> attribute;
  EXPECT_EQ(attribute.GetValue(Stat::Speed), 0);
  EXPECT_EQ(attribute.GetOriginValue(Stat::Speed), 0);
  EXPECT_FALSE(attribute.GetBool(Stat::Speed));
  EXPECT_TRUE(attribute.values.empty()) << "reading creates no entry";
  // Unlike the reads above, this creates the entry. The map is keyed by the enumerator's number,
  // and Speed is 2.
  attribute.ValidateValue(Stat::Speed);
  ASSERT_EQ(attribute.values.count(2), 1u);
  // A negative value still reads as true, so the test is for non-zero and not for above zero.
  attribute.SetValue(Stat::Speed, -0.5f);
  EXPECT_TRUE(attribute.GetBool(Stat::Speed));
  EXPECT_THROW(attribute.AddModifier(nullptr, Stat::Speed), std::invalid_argument);
}

TEST(Attribute, ACopyClonesValuesAndSharesModifiersButNotListeners) {
  Attribute<Stat> prototype;
  prototype.SetValue(Stat::Armor, 4);
  const auto modifier = Modifier(Stat::Armor, ModifierType::BasicPlus, 1);
  prototype.AddModifier(modifier, Stat::Armor);
  int reports = 0;
  const int token = 0;
  prototype.OnAttrChange += eng::Delegate<Stat>(&token, [&](Stat) { ++reports; });

  // The copy starts with origin 4 and the shared modifier: 4 + 1 = 5. Its later change to 10 + 1 =
  // 11 must reach neither the prototype's values nor its listener.
  Attribute<Stat> copy(prototype);
  EXPECT_EQ(copy.GetValue(Stat::Armor), 5);
  copy.SetValue(Stat::Armor, 10);
  EXPECT_EQ(copy.GetValue(Stat::Armor), 11);
  EXPECT_EQ(prototype.GetValue(Stat::Armor), 5) << "the copy's values are its own";
  EXPECT_EQ(reports, 0);
  // Works with the original pointer because the copy holds the same modifier object, not a clone
  // of it.
  copy.RemoveModifier(modifier, Stat::Armor);
  EXPECT_EQ(copy.GetValue(Stat::Armor), 10);
}

// Records what the hook can see and adds a modifier from within it, as a derived attribute set
// would.
class Hero : public Attribute<Stat> {
 public:
  void OnConstructor() override {
    // Runs after the configured values are in place.
    healthSeen = GetValue(Stat::Health);
    AddModifier(Modifier(Stat::Health, ModifierType::RatioPlus, 1), Stat::Health);
  }
  // Starts at a value the configuration does not contain, so a hook that did not run is noticed.
  float healthSeen = -1;
};

TEST(AttributeConfiger, BuildsTheValuesThenRunsOnConstructor) {
  AttributeNs::AttributeConfiger<Stat> configer;
  // Health appears twice on purpose, to pin which pair counts.
  configer.list = {{Stat::Health, 3}, {Stat::Speed, 2}, {Stat::Health, 7}};
  const std::unique_ptr<Attribute<Stat>> plain = configer.GetAttribute();
  EXPECT_EQ(plain->GetValue(Stat::Health), 7) << "a later pair wins";
  EXPECT_EQ(plain->GetValue(Stat::Speed), 2);

  const std::unique_ptr<Hero> hero = configer.GetAttribute<Hero>();
  EXPECT_EQ(hero->healthSeen, 7);
  // The configured 7 times (1 + 1), from the ratio modifier that the hook added.
  EXPECT_EQ(hero->GetValue(Stat::Health), 14);
}

}  // namespace
