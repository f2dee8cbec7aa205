#pragma once
// Where a frame's draw list goes. Render systems hold their backend weakly, so a system never draws through a
// backend that is gone (it falls back to the null backend).
#include <filesystem>
#include <memory>

#include "engine/core/math/color.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"

namespace eng {

class RenderBackend {
 public:
  RenderBackend() = default;
  virtual ~RenderBackend() = default;
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  // Expires when this backend is destroyed.
  std::weak_ptr<RenderBackend> weak() { return std::shared_ptr<RenderBackend>(alive_, this); }

  // A backend that draws nothing: the frame's draw list is not even built for it.
  virtual bool isNull() const { return false; }
  // The drawing surface in pixels.
  virtual PixelSize outputSize() const = 0;
  // Clears to the background, then draws the commands in list order.
  virtual void Draw(const DrawList& list, Color background) = 0;
  // Writes what was last drawn as PNG; false (with the reason logged) when that fails.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// Headless: draws nothing, costs nothing.
class NullRenderBackend final : public RenderBackend {
 public:
  bool isNull() const override { return true; }
  // The screen's size, so layout and coordinates work as with a window.
  PixelSize outputSize() const override;
  void Draw(const DrawList&, Color) override {}
  bool SaveScreenshot(const std::filesystem::path& file) override;
};

}  // namespace eng
