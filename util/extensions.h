#pragma once
// List, dictionary and float chores.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "util/value_equality.h"

namespace GameLib {

struct Extensions {
  // Membership by ValueEquals.
  template <class T>
  static void AddIfNotExist(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const bool present = std::any_of(list.begin(), list.end(), [&](const T& e) { return ValueEquals(e, item); });
    if (!present) list.push_back(item);
  }

  // Two nulls are equal; a null and a list, or lists of different lengths, are not; otherwise element by element
  // with ValueEquals (so engine vectors compare exactly).
  template <class T>
  static bool ArrayEqual(const std::vector<T>* array1, const std::type_identity_t<std::vector<T>>* array2) {
    if (array1 == nullptr || array2 == nullptr) return array1 == array2;
    if (array1->size() != array2->size()) return false;
    for (std::size_t i = 0; i < array1->size(); ++i) {
      if (!ValueEquals((*array1)[i], (*array2)[i])) return false;
    }
    return true;
  }

  template <class Map>
  static void SetDicValue(Map& dic, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    dic.insert_or_assign(key, value);
  }

  // Every argument is checked before anything moves: std::invalid_argument for a null list, std::out_of_range for
  // an index outside [0, Count). toIndex is a position in the list after the removal.
  template <class T>
  static void MoveElement(std::vector<T>* list, int fromIndex, int toIndex) {
    if (list == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'list')");
    const auto count = static_cast<long long>(list->size());
    if (fromIndex < 0 || fromIndex >= count) {
      throw std::out_of_range("Index was out of range. (Parameter 'fromIndex')");
    }
    if (toIndex < 0 || toIndex >= count) throw std::out_of_range("Index was out of range. (Parameter 'toIndex')");
    T element = std::move((*list)[static_cast<std::size_t>(fromIndex)]);
    list->erase(list->begin() + fromIndex);
    list->insert(list->begin() + toIndex, std::move(element));
  }

  // From the last index down, so the condition sees the elements in reverse order.
  template <class T, class Condition>
  static void RemoveIf(std::vector<T>& list, Condition condition) {
    for (auto i = static_cast<long long>(list.size()) - 1; i >= 0; --i) {
      if (condition(list[static_cast<std::size_t>(i)])) list.erase(list.begin() + i);
    }
  }

  // Below the smallest positive float: in effect exactly zero.
  static bool IsValueZero(float value) { return eng::Mathf::Abs(value) < eng::Mathf::Epsilon; }
  static float Abs(float value) { return eng::Mathf::Abs(value); }

  // Each component within `mistake`; a negative mistake means the smallest positive float.
  static bool IsClose(float value1, float value2, float mistake);
  static bool IsClose(eng::Vector2 value1, eng::Vector2 value2, float mistake);
  static bool IsClose(eng::Vector3 value1, eng::Vector3 value2, float mistake);
};

}  // namespace GameLib
