/*
 * Converts single JSON values to and from C++ values for the FieldCodec templates, and connects
 * those templates to the asset loader. A value of the wrong kind ends the load through
 * context.Fail, while a number of the right kind but out of range is logged and replaced by the
 * nearest bound, so loading goes on. The integer loaders compare before they cast, because a cast
 * made too early would wrap or be undefined.
 */
#include "engine/scene/field_codecs.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <cmath>
#include <system_error>

#include "engine/scene/asset_error.h"
#include "engine/scene/asset_loader.h"

namespace eng::field_detail {
namespace {

// 2^63 and 2^64 are exact doubles; anything at or beyond them does not fit the 64-bit types.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

void ExpectNumber(const nlohmann::json& in, FieldLoadContext& context) {
  if (!in.is_number()) context.Fail(fmt::format("expected a number, got {}", in.type_name()));
}

// Accepts whole values written as decimals: 3.0 passes and 2.5 fails.
double WholeDouble(const nlohmann::json& in, FieldLoadContext& context) {
  const double d = in.get<double>();
  if (!std::isfinite(d) || d != std::floor(d)) context.Fail(fmt::format("expected a whole number, got {}", in.dump()));
  return d;
}

template <class V>
V Saturated(const nlohmann::json& in, V value, FieldLoadContext& context, V min, V max) {
  const V clamped = std::clamp(value, min, max);
  if (clamped != value) {
    context.LogError(fmt::format("{} is out of range [{}, {}]; saturated to {}", in.dump(), min, max, clamped));
  }
  return clamped;
}

}  // namespace

std::int64_t LoadSigned(const nlohmann::json& in, std::int64_t min, std::int64_t max, FieldLoadContext& context) {
  ExpectNumber(in, context);
  if (in.is_number_unsigned()) {
    const std::uint64_t u = in.get<std::uint64_t>();
    // Compared as unsigned, before the cast: 18446744073709551615 cast first would become -1 and
    // could pass as in range. The cast of max needs max to be non-negative. For an 8-bit field,
    // 200 gives 127.
    if (u > static_cast<std::uint64_t>(max)) {
      context.LogError(fmt::format("{} is out of range [{}, {}]; saturated to {}", in.dump(), min, max, max));
      return max;
    }
    return Saturated(in, static_cast<std::int64_t>(u), context, min, max);
  }
  if (in.is_number_integer()) return Saturated(in, in.get<std::int64_t>(), context, min, max);
  const double d = WholeDouble(in, context);
  // Casting a double outside the 64-bit range is undefined, so such values are settled here: 1e30
  // gives max. The lower limit itself is allowed because -2^63 fits, while 2^63 does not.
  if (d < -kTwoTo63 || d >= kTwoTo63) {
    const std::int64_t bound = d < 0 ? min : max;
    context.LogError(fmt::format("{} is out of range [{}, {}]; saturated to {}", in.dump(), min, max, bound));
    return bound;
  }
  return Saturated(in, static_cast<std::int64_t>(d), context, min, max);
}

std::uint64_t LoadUnsigned(const nlohmann::json& in, std::uint64_t max, FieldLoadContext& context) {
  ExpectNumber(in, context);
  bool negative = false;
  std::uint64_t value = 0;
  bool tooLarge = false;
  if (in.is_number_unsigned()) {
    value = in.get<std::uint64_t>();
  } else if (in.is_number_integer()) {
    // Non-negative integers parse as unsigned, so this one is negative.
    negative = in.get<std::int64_t>() < 0;
    // Reached when a document built in code holds a non-negative number as a signed integer.
    if (!negative) value = static_cast<std::uint64_t>(in.get<std::int64_t>());
  } else {
    const double d = WholeDouble(in, context);
    negative = d < 0;
    // Only a flag is set, since the cast below would be undefined for such a value; value stays 0
    // and the check on tooLarge returns max.
    tooLarge = d >= kTwoTo64;
    if (!negative && !tooLarge) value = static_cast<std::uint64_t>(d);
  }
  if (negative) {
    context.LogError(fmt::format("{} is out of range [0, {}]; saturated to 0", in.dump(), max));
    return 0;
  }
  if (tooLarge || value > max) {
    context.LogError(fmt::format("{} is out of range [0, {}]; saturated to {}", in.dump(), max, max));
    return max;
  }
  return value;
}

double LoadDouble(const nlohmann::json& in, FieldLoadContext& context) {
  ExpectNumber(in, context);
  return in.get<double>();
}

float LoadFloat(const nlohmann::json& in, FieldLoadContext& context) {
  const double d = LoadDouble(in, context);
  constexpr double kMax = std::numeric_limits<float>::max();
  // Tested as a double, before narrowing: 1e39 is logged and becomes the largest float. NaN fails
  // both comparisons and would pass through as NaN.
  if (d > kMax || d < -kMax) {
    const float bound = d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    context.LogError(fmt::format("{} is out of the range of a float; saturated to {}", in.dump(), bound));
    return bound;
  }
  return static_cast<float>(d);
}

nlohmann::json FloatToJson(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no infinities; nlohmann writes these as null too
  char buffer[64];
  // The float overload prints the fewest digits that identify the float, and reading them as a
  // double gives the number to dump. For 0.1f the buffer holds "0.1", whereas widening the float
  // directly would keep its rounding error.
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = value;
  std::from_chars(buffer, printed.ptr, shortest);
  return shortest;
}

// The caller provides room for count floats. Elements are written as they are read, so a failure
// at index 2 leaves the first two already stored; PartsCodec loads into a temporary array to keep
// the field itself untouched.
void LoadFloats(const nlohmann::json& in, float* out, std::size_t count, FieldLoadContext& context) {
  if (!in.is_array() || in.size() != count) {
    const std::string got = in.is_array() ? fmt::format("an array of {}", in.size()) : std::string(in.type_name());
    context.Fail(fmt::format("expected an array of {} numbers, got {}", count, got));
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Adds the index to the context's position while this element loads, so a message points at
    // the element.
    FieldLoadContext::Scope scope(context, i);
    out[i] = LoadFloat(in[i], context);
  }
}

nlohmann::json FloatsToJson(const float* values, std::size_t count) {
  nlohmann::json out = nlohmann::json::array();
  for (std::size_t i = 0; i < count; ++i) out.push_back(FloatToJson(values[i]));
  return out;
}

std::string LoadString(const nlohmann::json& in, FieldLoadContext& context) {
  if (!in.is_string()) context.Fail(fmt::format("expected a string, got {}", in.type_name()));
  return in.get<std::string>();
}

// This and the two functions below let the codec templates use the loader without their header
// including asset_loader.h.
bool IsAssetType(const std::type_info& type) { return AssetLoader::IsAssetType(type); }

Object& LoadAsset(const std::string& address, const std::type_info& type, FieldLoadContext& context) {
  try {
    return AssetLoader::LoadShared(address, type);
  } catch (const AssetError& e) {
    // Reported again through the context so that the message also names the field. No return
    // follows because Fail does not come back.
    context.Fail(e.what());
  }
}

const std::string* AddressOfAsset(const Object* object) { return AssetLoader::AddressOf(object); }

// A visited name that is also reserved is a mistake in the type, not in the file, so it throws
// whatever the file contains. Unknown keys are only logged: with "speed" visited and "type"
// reserved, a file holding "type", "speed" and "sped" gets one message, for "sped".
void ReportUnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& visited,
                       std::initializer_list<std::string_view> reserved, const FieldLoadContext& context) {
  for (std::string_view name : visited) {
    if (std::find(reserved.begin(), reserved.end(), name) != reserved.end()) {
      throw std::logic_error(fmt::format("'{}' is reserved and cannot name a field", name));
    }
  }
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    if (std::find(visited.begin(), visited.end(), key) != visited.end()) continue;
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    context.LogError(fmt::format("unknown field '{}' (ignored)", key));
  }
}

}  // namespace eng::field_detail
