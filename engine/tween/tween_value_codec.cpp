/*
 * Converts a TweenValue to and from JSON, using the shorter number form where it loses nothing.
 */
#include "engine/tween/tween_value_codec.h"

#include <array>

namespace eng {

void FieldCodec<TweenValue>::Load(const nlohmann::json& in, TweenValue& value, FieldLoadContext& context) {
  if (in.is_number()) {
    value = TweenValue::Of(field_detail::LoadFloat(in, context));
    return;
  }
  // The upper limit matches the four slots of `parts`, which LoadFloats fills by the array's size.
  if (!in.is_array() || in.empty() || in.size() > 4) {
    context.Fail(fmt::format("expected a number or an array of 1 to 4 numbers, got {}",
                             in.is_array() ? fmt::format("an array of {}", in.size()) : std::string(in.type_name())));
  }
  // Zeroed so that short arrays are padded: [1, 2] loads as (1, 2, 0, 0).
  std::array<float, 4> parts{};
  field_detail::LoadFloats(in, parts.data(), in.size(), context);
  value = {Vector4(parts[0], parts[1], parts[2], parts[3])};
}

nlohmann::json FieldCodec<TweenValue>::Dump(const TweenValue& value, const FieldDumpContext&) {
  const Vector4& v = value.value;
  // Loading a plain number sets y, z and w to 0, so (5, 0, 0, 0) can be written as 5 and read back
  // unchanged.
  if (v.y == 0.0f && v.z == 0.0f && v.w == 0.0f) return field_detail::FloatToJson(v.x);
  const std::array<float, 4> parts{v.x, v.y, v.z, v.w};
  return field_detail::FloatsToJson(parts.data(), parts.size());
}

}  // namespace eng
