#pragma once
// A texture asset file: a size and the colour every texel starts with,
//   {"$type": "Texture2D", "width": 4, "height": 4, "fill": [1, 1, 1, 1]}
// or the texels of an image file under the asset root (PNG), which then gives the size and the texels:
//   {"$type": "Texture2D", "image": "prompts/key_k.png"}
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/render/texture2d.h"
#include "engine/scene/field_context.h"

namespace eng {

// Sides run from 1 to this, so a damaged file cannot ask for gigabytes.
inline constexpr int kMaxTextureAssetSide = 2048;

std::unique_ptr<Texture2D> ParseTextureAsset(const nlohmann::json& document, FieldLoadContext& context);

}  // namespace eng
