#include "engine/render/texture_asset.h"

#include <vector>

#include <fmt/format.h>

#include "engine/scene/data_asset.h"

namespace eng {
namespace {

struct TextureDescription {
  int width = 1;
  int height = 1;
  Color fill = Color::white();

  template <class V>
  void Visit(V& v) {
    v("width", width);
    v("height", height);
    v("fill", fill);
  }
};

void CheckSide(int side, const char* name, FieldLoadContext& context) {
  if (side >= 1 && side <= kMaxTextureAssetSide) return;
  FieldLoadContext::Scope scope(context, name);
  context.Fail(fmt::format("expected a size from 1 to {}, got {}", kMaxTextureAssetSide, side));
}

}  // namespace

std::unique_ptr<Texture2D> ParseTextureAsset(const nlohmann::json& document, FieldLoadContext& context) {
  TextureDescription description;
  LoadFields(description, document, context, {kDataAssetKindKey});
  CheckSide(description.width, "width", context);
  CheckSide(description.height, "height", context);
  auto texture = std::make_unique<Texture2D>(description.width, description.height);
  texture->SetPixels(std::vector<Color>(
      static_cast<std::size_t>(description.width) * static_cast<std::size_t>(description.height), description.fill));
  texture->Apply();
  return texture;
}

}  // namespace eng
