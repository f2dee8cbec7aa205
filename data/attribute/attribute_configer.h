#pragma once
// Starting values of an attribute set, as a plain list or as a configuration resource.
#include <memory>
#include <type_traits>
#include <vector>

#include "data/attribute/attribute.h"
#include "engine/scene/config_object.h"
#include "util/double_value.h"

namespace AttributeNs {

// A new TT with each pair's value set (a later pair for the same kind wins), then its OnConstructor run.
template <class TT, class T>
std::unique_ptr<TT> BuildAttribute(const std::vector<GameLib::DoubleValue<T, float>>& list) {
  static_assert(std::is_base_of_v<Attribute<T>, TT>, "builds attributes over the list's kind");
  auto attribute = std::make_unique<TT>();
  for (const auto& pair : list) attribute->SetValue(pair.value0, pair.value1);
  attribute->OnConstructor();
  return attribute;
}

template <class T>
class AttributeConfiger {
 public:
  std::vector<GameLib::DoubleValue<T, float>> list;

  template <class TT = Attribute<T>>
  std::unique_ptr<TT> GetAttribute() const {
    return BuildAttribute<TT>(list);
  }
};

template <class T>
class AttributeConfigerScriptObject : public eng::ConfigObject {
 public:
  std::vector<GameLib::DoubleValue<T, float>> list;

  template <class TT>
  std::unique_ptr<TT> GetAttribute() const {
    return BuildAttribute<TT>(list);
  }
};

}  // namespace AttributeNs
