#pragma once
// A keyframed curve kept as an asset, so scene files can share one by address:
//   {"$type": "AnimationCurve", "keys": [[time, value, inTangent, outTangent], ...]}
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/animation_curve.h"
#include "engine/core/object.h"
#include "engine/scene/field_context.h"

namespace eng {

class CurveAsset final : public Object {
 public:
  AnimationCurve curve;

  static std::unique_ptr<CurveAsset> Parse(const nlohmann::json& document, FieldLoadContext& context);
};

}  // namespace eng
