/*
 * Builds a curve asset from its JSON document, passing the curve reader's runtime errors to the
 * context, which adds the file and field.
 */
#include "engine/scene/curve_asset.h"

#include <stdexcept>

#include "engine/core/animation_curve_json.h"

namespace eng {

std::unique_ptr<CurveAsset> CurveAsset::Parse(const nlohmann::json& document, FieldLoadContext& context) {
  auto asset = std::make_unique<CurveAsset>();
  try {
    asset->curve = CurveFromJson(document);
  } catch (const std::runtime_error& e) {
    context.Fail(e.what());
  }
  return asset;
}

}  // namespace eng
