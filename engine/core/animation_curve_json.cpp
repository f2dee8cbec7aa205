/*
 * Converts curves to and from their scene-data form. Writing turns each key into an array of four;
 * reading checks the shape and each field, then leaves the ordering to the AnimationCurve
 * constructor. Any fault throws and no partial curve is returned.
 */
#include "engine/core/animation_curve_json.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace eng {
namespace {

// Shared by writer and reader, so what is saved can be loaded again; the match is exact and
// case-sensitive.
constexpr const char* kPositiveInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

nlohmann::json TangentToJson(float tangent) {
  if (std::isinf(tangent)) return tangent > 0.0f ? kPositiveInfinity : kNegativeInfinity;
  return tangent;
}

[[noreturn]] void Fail(std::size_t index, const std::string& problem) {
  throw std::runtime_error(fmt::format("Curve key {}: {}", index, problem));
}

// Out-of-range doubles become infinities explicitly rather than through an undefined narrowing.
float ToFloat(double number) {
  constexpr double max = std::numeric_limits<float>::max();
  // A tangent of 1e39 thus becomes a step, while the same number as a time or value is rejected by
  // FiniteField.
  if (number > max) return std::numeric_limits<float>::infinity();
  if (number < -max) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(number);
}

float FiniteField(const nlohmann::json& field, std::size_t index, const char* name) {
  if (!field.is_number()) Fail(index, fmt::format("{} must be a number, got {}", name, field.dump()));
  const float number = ToFloat(field.get<double>());
  // Prints the field as it was given, since the converted number would only show infinity.
  if (!std::isfinite(number)) Fail(index, fmt::format("{} {} is out of range", name, field.dump()));
  return number;
}

float TangentField(const nlohmann::json& field, std::size_t index, const char* name) {
  if (field.is_string()) {
    const auto& text = field.get_ref<const std::string&>();
    if (text == kPositiveInfinity) return std::numeric_limits<float>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
  } else if (field.is_number()) {
    return ToFloat(field.get<double>());
  }
  // Reached by strings other than the two spellings as well as by values that are neither string
  // nor number.
  Fail(index, fmt::format("{} must be a number, \"{}\" or \"{}\", got {}", name, kPositiveInfinity,
                          kNegativeInfinity, field.dump()));
}

}  // namespace

nlohmann::json CurveToJson(const AnimationCurve& curve) {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& key : curve.keys) {
    keys.push_back({key.time, key.value, TangentToJson(key.inTangent), TangentToJson(key.outTangent)});
  }
  // The double braces matter: a list of pairs that each start with a string becomes a JSON object,
  // here with the single member "keys".
  return {{"keys", std::move(keys)}};
}

AnimationCurve CurveFromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw std::runtime_error(fmt::format("Curve must be an object, got {}", json.dump()));
  auto keys = json.find("keys");
  if (keys == json.end()) throw std::runtime_error("Curve has no \"keys\"");
  if (!keys->is_array()) throw std::runtime_error(fmt::format("Curve \"keys\" must be an array, got {}", keys->dump()));

  std::vector<Keyframe> frames;
  frames.reserve(keys->size());
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const nlohmann::json& key = (*keys)[i];
    // The size has to be checked before key[0] to key[3] are read, because indexing a const json
    // array past its end is undefined.
    if (!key.is_array() || key.size() != 4) {
      Fail(i, fmt::format("expected [time, value, inTangent, outTangent], got {}", key.dump()));
    }
    frames.push_back({FiniteField(key[0], i, "time"), FiniteField(key[1], i, "value"),
                      TangentField(key[2], i, "inTangent"), TangentField(key[3], i, "outTangent")});
  }
  // The constructor's sort is stable, so keys sharing a time keep their order in the data, which
  // decides the value after a jump. Sorting only here lets the error messages above count keys as
  // they were written.
  return AnimationCurve(std::move(frames));
}

}  // namespace eng
