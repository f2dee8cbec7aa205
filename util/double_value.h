#pragma once
// A serializable pair of values with value equality, used as an element of configuration lists.
#include <any>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/math/wrap.h"
#include "util/hash_code.h"
#include "util/value_equality.h"

namespace GameLib {

template <class T, class T1>
struct DoubleValue {
  T value0{};
  T1 value1{};

  DoubleValue() = default;
  DoubleValue(T value, T1 value1) : value0(std::move(value)), value1(std::move(value1)) {}

  // value1 is compared only when value0 matched.
  bool Equals(const DoubleValue& other) const {
    return ValueEquals(value0, other.value0) && ValueEquals(value1, other.value1);
  }

  // Anything else, including null and pairs of other element types, is unequal; a std::any is compared by what
  // it holds.
  template <class U>
  bool Equals(const U& other) const {
    if constexpr (std::is_same_v<U, std::any>) {
      const auto* pair = std::any_cast<DoubleValue>(&other);
      return pair != nullptr && Equals(*pair);
    } else {
      return false;
    }
  }

  // (17 * 31 + h0) * 31 + h1 in wrapping 32-bit arithmetic, with the element hashes of HashCode.
  int32_t GetHashCode() const {
    const int32_t first = eng::WrapAdd(17 * 31, HashCode(value0));
    return eng::WrapAdd(eng::WrapMul(first, 31), HashCode(value1));
  }

  friend bool operator==(const DoubleValue& a, const DoubleValue& b) { return a.Equals(b); }

  // Scene data: {"value0": ..., "value1": ...}.
  template <class V>
  void Visit(V& v) {
    v("value0", value0);
    v("value1", value1);
  }
};

}  // namespace GameLib
