#pragma once
// Draws a frame through another backend only when it differs from the frame that backend drew last. For a target
// that keeps its pixels between presents (SDL's software renderer): a frame equal to the one on screen needs neither
// the clear nor the rasterising again, and the window need not be presented. The start scene shows the same empty
// frame for the twenty-odd frames its modules take to load, and a still menu is the same frame until something
// moves.
//
// Two frames are equal when their background, commands, vertices and indices are, and every texture they sample is
// the same object with the same applied texels and filtering.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/render_backend.h"

namespace eng {

class RedrawOnChangeBackend final : public RenderBackend {
 public:
  // `target` is not owned and must outlive this backend.
  explicit RedrawOnChangeBackend(RenderBackend& target) : target_(target) {}

  PixelSize outputSize() const override { return target_.outputSize(); }
  void Draw(const DrawList& list, Color background) override;
  // What was drawn last is still on the target, skipped frame or not.
  bool SaveScreenshot(const std::filesystem::path& file) override { return target_.SaveScreenshot(file); }

  // The next frame is drawn whatever it holds: the target lost its pixels (an exposed or resized window).
  void Invalidate() { valid_ = false; }
  // Whether a frame was drawn since the last call: only then is there anything new to present.
  bool TakeDrawn();

 private:
  // What a command draws, with its texture named by id, not by an address a later texture may reuse.
  struct DrawnCommand {
    std::uint64_t textureId = 0;  // 0: no texture
    std::uint64_t textureApplyCount = 0;
    FilterMode textureFilter = FilterMode::Bilinear;
    BlendMode blend = BlendMode::Alpha;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    friend bool operator==(const DrawnCommand&, const DrawnCommand&) = default;
  };

  static DrawnCommand Describe(const DrawCommand& command);
  bool SameAsDrawn(const DrawList& list, Color background, PixelSize size) const;
  void Remember(const DrawList& list, Color background, PixelSize size);

  RenderBackend& target_;
  bool valid_ = false;
  bool drawn_ = false;
  PixelSize size_;
  Color background_;
  std::vector<DrawnCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace eng
