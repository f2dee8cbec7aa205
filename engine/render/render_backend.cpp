/*
 * Gives the headless backend the screen's size for layout and fails a screenshot request with a
 * logged error instead of writing a file.
 */
#include "engine/render/render_backend.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

PixelSize NullRenderBackend::outputSize() const { return PixelSize{Screen::width(), Screen::height()}; }

bool NullRenderBackend::SaveScreenshot(const std::filesystem::path& file) {
  Log::ErrorF("Screenshot '{}' not written: the null render backend draws nothing", file.string());
  return false;
}

}  // namespace eng
