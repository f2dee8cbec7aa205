#pragma once
// The scene-data form of a curve: {"keys": [[time, value, inTangent, outTangent], ...]}.
// JSON has no infinity, so an infinite tangent (a step) is written as "Infinity" or "-Infinity".
#include <nlohmann/json.hpp>

#include "engine/core/animation_curve.h"

namespace eng {

nlohmann::json CurveToJson(const AnimationCurve& curve);

// Throws std::runtime_error naming the faulty key. Times and values must be finite; a tangent beyond
// the float range reads as infinite. Keys out of time order are sorted.
AnimationCurve CurveFromJson(const nlohmann::json& json);

}  // namespace eng
