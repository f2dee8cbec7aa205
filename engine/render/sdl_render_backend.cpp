/*
 * Turns a draw list into SDL geometry calls. Draw clears the target, converts the vertices once,
 * then gathers triangle indices into a batch that Flush submits whenever the texture or blend mode
 * changes. Flush gets its SDL texture from a cache keyed by instance id, which TextureFor fills
 * and refreshes and ReleaseDeadTextures prunes at the start of each Draw. The vertex, index and
 * texel buffers are members so that their memory is reused between frames.
 */
#include "engine/render/sdl_render_backend.h"

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/sdl_image.h"

namespace eng {
namespace {

// SDL's rasterisers work in integers: vertices beyond this many pixels (or not finite) drop their triangle.
constexpr float kCoordinateLimit = 16777216.0f;

Uint8 ToByte(float channel) {
  // Written as a negated test so that NaN also gives 0 instead of reaching lround. A channel of
  // 0.5 gives lround(127.5) = 128.
  if (!(channel > 0.0f)) return 0;
  if (channel >= 1.0f) return 255;
  return static_cast<Uint8>(std::lround(channel * 255.0f));
}

SDL_Color ToSdl(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_BlendMode ToSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool Drawable(const SDL_Vertex& v) {
  return std::fabs(v.position.x) < kCoordinateLimit && std::fabs(v.position.y) < kCoordinateLimit;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderBackend::~SdlRenderBackend() {
  // Needs renderer_ still alive: destroying an SDL renderer frees its textures too, which would
  // leave these handles dangling.
  for (auto& [id, uploaded] : textures_) SDL_DestroyTexture(uploaded.texture);
}

PixelSize SdlRenderBackend::outputSize() const {
  PixelSize size;
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) return PixelSize{};
  return size;
}

void SdlRenderBackend::ReleaseDeadTextures() {
  std::erase_if(textures_, [](auto& entry) {
    if (entry.second.source) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

SDL_Texture* SdlRenderBackend::TextureFor(const Texture2D& texture) {
  // Creates an empty entry when the id is new; the null texture handle is what marks it as fresh.
  Uploaded& slot = textures_[texture.GetInstanceID()];
  const bool fresh = slot.texture == nullptr;
  if (fresh) {
    slot.source = Ref<const Texture2D>(&texture);
    slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                     texture.height());
    if (!slot.texture) {
      Log::ErrorF("Texture '{}' could not be uploaded: {}", texture.name(), SDL_GetError());
      // Dropping the empty entry makes the next use try again. Meanwhile Flush draws the triangles
      // untextured, in their vertex colours.
      textures_.erase(texture.GetInstanceID());
      return nullptr;
    }
  }
  // A changed count means Apply has run since the last upload. Freshness is tested separately
  // because a new slot's count of 0 could equal the texture's.
  if (fresh || slot.applyCount != texture.applyCount()) {
    // Texel rows go up from the bottom and SDL's from the top, so row 0 lands at v = 0 either way: texture
    // coordinates pass through unchanged.
    const std::vector<Color>& pixels = texture.GetPixels();
    texels_.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const SDL_Color c = ToSdl(pixels[i]);
      texels_[4 * i] = c.r;
      texels_[4 * i + 1] = c.g;
      texels_[4 * i + 2] = c.b;
      texels_[4 * i + 3] = c.a;
    }
    // The last argument is the row length in bytes: a texture 3 wide and 2 high has rows of 12
    // bytes and 24 in all.
    SDL_UpdateTexture(slot.texture, nullptr, texels_.data(), texture.width() * 4);
    slot.applyCount = texture.applyCount();
  }
  // Set on every use, so a changed filter mode takes effect without an Apply.
  SDL_SetTextureScaleMode(slot.texture,
                          texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return slot.texture;
}

void SdlRenderBackend::Flush(const Texture2D* texture, BlendMode blend) {
  if (batch_.empty()) return;
  SDL_Texture* sdlTexture = texture ? TextureFor(*texture) : nullptr;
  // SDL_RenderGeometry takes the blend mode from the texture when there is one and from the
  // renderer's draw state otherwise.
  if (sdlTexture) {
    SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
  }
  // The whole frame's vertices go with each call and the batch picks from them, so indices need no
  // rebasing.
  if (SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()), batch_.data(),
                         static_cast<int>(batch_.size())) != 0) {
    Log::ErrorF("Drawing failed: {}", SDL_GetError());
  }
  // Cleared after a failure too, so the next batch does not repeat these triangles.
  batch_.clear();
}

void SdlRenderBackend::Draw(const DrawList& list, Color background) {
  ReleaseDeadTextures();
  const SDL_Color clear = ToSdl(background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);

  // Screen pixels go up from the bottom, SDL's down from the top.
  const float height = static_cast<float>(outputSize().height);
  vertices_.resize(list.vertices().size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const DrawVertex& v = list.vertices()[i];
    // With a height of 600, y = 100 becomes 500.
    vertices_[i] = SDL_Vertex{SDL_FPoint{v.position.x, height - v.position.y}, ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}};
  }

  const std::vector<std::uint32_t>& indices = list.indices();
  // The starting pair is arbitrary: if the first command differs, Flush finds an empty batch and
  // returns.
  const Texture2D* batchTexture = nullptr;
  BlendMode batchBlend = BlendMode::Alpha;
  for (const DrawCommand& command : list.commands()) {
    if (command.texture != batchTexture || command.blend != batchBlend) {
      Flush(batchTexture, batchBlend);
      batchTexture = command.texture;
      batchBlend = command.blend;
    }
    // Leftover indices that do not fill a triangle are ignored: from 0 with a count of 7, i takes
    // 0 and 3 and stops at 6.
    for (std::uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
      const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (!Drawable(vertices_[a]) || !Drawable(vertices_[b]) || !Drawable(vertices_[c])) continue;
      batch_.insert(batch_.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
    }
  }
  // No later change of state submits the last batch, so it is done here.
  Flush(batchTexture, batchBlend);
}

bool SdlRenderBackend::SaveScreenshot(const std::filesystem::path& file) {
  const PixelSize size = outputSize();
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
  if (!surface) {
    Log::ErrorF("Screenshot '{}' not written: {}", file.string(), SDL_GetError());
    return false;
  }
  // The surface's own pitch is passed because its rows may be longer than width * 4 bytes.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Log::ErrorF("Screenshot '{}' not written: the frame could not be read back: {}", file.string(), SDL_GetError());
    return false;
  }
  if (SdlImage::SavePng(surface.get(), file.string()) != 0) {
    Log::ErrorF("Screenshot '{}' not written: {}", file.string(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
