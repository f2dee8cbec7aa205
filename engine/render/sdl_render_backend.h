#pragma once
// Draws the list through an SDL_Renderer with SDL_RenderGeometry: consecutive commands that share a texture and a
// blend mode go in one call. Textures are uploaded on first use and again after each Apply; they are released when
// their Texture2D is destroyed.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/render_backend.h"

namespace eng {

class SdlRenderBackend final : public RenderBackend {
 public:
  // The renderer is not owned and must outlive this backend.
  explicit SdlRenderBackend(SDL_Renderer* renderer);
  ~SdlRenderBackend() override;

  PixelSize outputSize() const override;
  void Draw(const DrawList& list, Color background) override;
  // Reads the renderer's current target back (before it is presented) and writes it with IMG_SavePNG.
  bool SaveScreenshot(const std::filesystem::path& file) override;

  std::size_t uploadedTextureCount() const { return textures_.size(); }

 private:
  struct Uploaded {
    Ref<const Texture2D> source;
    SDL_Texture* texture = nullptr;
    std::uint64_t applyCount = 0;
  };

  SDL_Texture* TextureFor(const Texture2D& texture);
  void ReleaseDeadTextures();
  void Flush(const Texture2D* texture, BlendMode blend);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Uploaded> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> batch_;
  std::vector<std::uint8_t> texels_;
};

}  // namespace eng
