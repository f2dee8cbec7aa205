#pragma once
// TweenValue fields in scene files: a number (a float property) or an array of one to four numbers (a position, a
// colour); the parts left out are 0. Dumped as a number when only x is set, else as an array of four.
#include "engine/scene/field_codecs.h"
#include "engine/tween/tween_value.h"

namespace eng {

template <>
struct FieldCodec<TweenValue> {
  static void Load(const nlohmann::json& in, TweenValue& value, FieldLoadContext& context);
  static nlohmann::json Dump(const TweenValue& value, const FieldDumpContext& context);
};

}  // namespace eng
