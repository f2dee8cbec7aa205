#pragma once
// A set of float attributes keyed by T (an enum), each an origin value and the modifiers on it. The calculated
// value folds every modifier's calculator into four accumulators (starting at valuePlus 0, ratioPlus 0,
// basicPlus 0, valueRatio 1), in the order the modifiers were added, and applies AttrModifyCalculator::FinalValue.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/attribute/attr_modifier.h"
#include "data/attribute/attr_modify_calculator.h"
#include "engine/core/delegate.h"

namespace AttributeNs {

template <class T>
class Attribute {
  static_assert(std::is_enum_v<T> || std::is_integral_v<T>, "attribute kinds are enum values or integers");

 public:
  struct AttrInfo {
    float originValue = 0;
    float calculateValue = 0;
    std::vector<std::shared_ptr<AttrModifier<T>>> attrModifiers;

    // The modifiers are shared with the original, not copied.
    AttrInfo Clone() const { return *this; }
  };

  // Raised with the kind whose calculated value changed.
  eng::Event<T> OnAttrChange;
  std::map<std::int32_t, AttrInfo> values;
  // A memo of the last GetValue, dropped when that kind is recalculated.
  bool cache = false;
  T cacheType{};
  float cacheValue = 0;

  Attribute() = default;
  // Clones the prototype's values; listeners and the memo are not carried over.
  Attribute(const Attribute& prototype) {
    for (const auto& [key, info] : prototype.values) values.emplace(key, info.Clone());
  }
  Attribute& operator=(const Attribute&) = delete;
  virtual ~Attribute() = default;

  // Runs once the attribute has been built from a configer and its values set (a base constructor cannot reach
  // an override): where a derived attribute adds modifiers of its own.
  virtual void OnConstructor() {}

  void SetValue(const std::vector<std::pair<T, float>>& attrPairs) {
    for (const auto& [t, value] : attrPairs) SetValue(t, value);
  }
  void SetValue(T t, float value) {
    Entry(t).originValue = value;
    UpdateValue(t);
  }

  // The calculated value; 0 for a kind never set.
  float GetValue(T t) {
    if (cache && cacheType == t) return cacheValue;
    const auto found = values.find(Key(t));
    cacheValue = found == values.end() ? 0.0f : found->second.calculateValue;
    cacheType = t;
    cache = true;
    return cacheValue;
  }

  // Gives the kind an entry (origin 0, no modifiers) when it has none.
  void ValidateValue(T t) { Entry(t); }

  // 0 for a kind never set.
  float GetOriginValue(T t) const {
    const auto found = values.find(Key(t));
    return found == values.end() ? 0.0f : found->second.originValue;
  }

  // True when the calculated value is not 0.
  bool GetBool(T t) { return GetValue(t) != 0.0f; }

  // Recalculates the kind; raises OnAttrChange when the value differs from the one before.
  float UpdateValue(T t) {
    AttrInfo& info = Entry(t);
    float valuePlus = 0;
    float ratioPlus = 0;
    float basicPlus = 0;
    float valueRatio = 1;
    for (const auto& modifier : info.attrModifiers) {
      modifier->GetCalculator(t).CombineCalculate(valuePlus, ratioPlus, basicPlus, valueRatio);
    }
    const float calculated =
        AttrModifyCalculator::FinalValue(info.originValue, valuePlus, ratioPlus, basicPlus, valueRatio);
    const bool changed = calculated != info.calculateValue;
    info.calculateValue = calculated;
    if (cache && cacheType == t) cache = false;
    if (changed) OnAttrChange.Invoke(t);
    return calculated;
  }

  // Throws std::invalid_argument for a null modifier. The same modifier may be added more than once.
  void AddModifier(std::shared_ptr<AttrModifier<T>> modifier, T modifyType) {
    if (!modifier) throw std::invalid_argument("Attribute::AddModifier needs a modifier");
    Entry(modifyType).attrModifiers.push_back(std::move(modifier));
    UpdateValue(modifyType);
  }

  // Removes the earliest occurrence; nothing happens when the kind does not hold the modifier.
  void RemoveModifier(const std::shared_ptr<AttrModifier<T>>& modifier, T modifyType) {
    const auto found = values.find(Key(modifyType));
    if (found == values.end()) return;
    auto& modifiers = found->second.attrModifiers;
    const auto at = std::find(modifiers.begin(), modifiers.end(), modifier);
    if (at == modifiers.end()) return;
    modifiers.erase(at);
    UpdateValue(modifyType);
  }

 private:
  static std::int32_t Key(T t) { return static_cast<std::int32_t>(t); }
  AttrInfo& Entry(T t) { return values[Key(t)]; }
};

}  // namespace AttributeNs
