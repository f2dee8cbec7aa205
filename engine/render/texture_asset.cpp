/*
 * Turns a texture asset's JSON into a Texture2D, either filled with one colour or copied from an
 * image file. The fields are read into a plain description first; a non-empty image name sends the
 * work to ReadImage, and otherwise width, height and fill decide the texture. Both paths check the
 * sides against the same limit before the Texture2D is made.
 */
#include "engine/render/texture_asset.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/sdl_image.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/data_asset.h"

namespace eng {
namespace {

struct TextureDescription {
  int width = 1;
  int height = 1;
  Color fill = Color::white();
  std::string image;

  template <class V>
  void Visit(V& v) {
    v("width", width);
    v("height", height);
    v("fill", fill);
    v("image", image);
  }
};

// Both limits are inclusive: 1 and 2048 pass, 0 and 2049 fail.
void CheckSide(int side, const char* name, FieldLoadContext& context) {
  if (side >= 1 && side <= kMaxTextureAssetSide) return;
  FieldLoadContext::Scope scope(context, name);
  context.Fail(fmt::format("expected a size from 1 to {}, got {}", kMaxTextureAssetSide, side));
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The image's texels, bottom row first. Only files under the asset root are read.
std::unique_ptr<Texture2D> ReadImage(const std::string& image, FieldLoadContext& context) {
  FieldLoadContext::Scope scope(context, "image");
  const std::filesystem::path relative(image);
  // Compared part by part, so "a/../b.png" is refused even though it stays inside the root, while
  // "a..b.png" passes.
  const bool leavesRoot = std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
  if (relative.empty() || relative.is_absolute() || leavesRoot) {
    context.Fail(fmt::format("expected a file under the asset root, got '{}'", image));
  }
  SurfacePtr loaded(SdlImage::Load((AssetPaths::Root() / relative).string()), &SDL_FreeSurface);
  if (!loaded) context.Fail(fmt::format("cannot read '{}': {}", image, SDL_GetError()));
  // RGBA32 puts the bytes in R, G, B, A order on either endianness, which the texel[0] to texel[3]
  // reads below rely on.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
  if (!rgba) context.Fail(fmt::format("cannot convert '{}': {}", image, SDL_GetError()));
  CheckSide(rgba->w, "width", context);
  CheckSide(rgba->h, "height", context);
  auto texture = std::make_unique<Texture2D>(rgba->w, rgba->h);
  std::vector<Color> texels;
  texels.reserve(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba.get());
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  // SDL stores the top row first and SetPixels wants the bottom one first, so the rows are walked
  // backwards. Each row starts at a multiple of pitch, not of 4 * w, because rows may be padded.
  for (int y = rgba->h - 1; y >= 0; --y) {
    const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* texel = row + 4 * x;
      texels.emplace_back(texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f);
    }
  }
  SDL_UnlockSurface(rgba.get());
  texture->SetPixels(std::move(texels));
  return texture;
}

}  // namespace

std::unique_ptr<Texture2D> ParseTextureAsset(const nlohmann::json& document, FieldLoadContext& context) {
  TextureDescription description;
  LoadFields(description, document, context, {kDataAssetKindKey});
  std::unique_ptr<Texture2D> texture;
  if (!description.image.empty()) {
    texture = ReadImage(description.image, context);
  } else {
    CheckSide(description.width, "width", context);
    CheckSide(description.height, "height", context);
    texture = std::make_unique<Texture2D>(description.width, description.height);
    texture->SetPixels(std::vector<Color>(
        static_cast<std::size_t>(description.width) * static_cast<std::size_t>(description.height),
        description.fill));
  }
  // SetPixels alone leaves the texels unpublished, and backends upload only what Apply has
  // published.
  texture->Apply();
  return texture;
}

}  // namespace eng
