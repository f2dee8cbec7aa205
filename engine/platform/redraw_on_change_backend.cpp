#include "engine/platform/redraw_on_change_backend.h"

#include "engine/core/math/same_bits.h"

namespace eng {
namespace {

// Frames compare bit for bit (SameBits): a vertex a hair away may still land on another pixel.
// Plain floats only, so no padding byte can make equal frames differ.
static_assert(sizeof(DrawVertex) == 8 * sizeof(float));
static_assert(sizeof(Color) == 4 * sizeof(float));

}  // namespace

RedrawOnChangeBackend::DrawnCommand RedrawOnChangeBackend::Describe(const DrawCommand& command) {
  DrawnCommand drawn;
  if (command.texture) {
    drawn.textureId = command.texture->GetInstanceID();
    drawn.textureApplyCount = command.texture->applyCount();
    drawn.textureFilter = command.texture->filterMode();
  }
  drawn.blend = command.blend;
  drawn.firstIndex = command.firstIndex;
  drawn.indexCount = command.indexCount;
  return drawn;
}

bool RedrawOnChangeBackend::SameAsDrawn(const DrawList& list, Color background, PixelSize size) const {
  if (!valid_ || size.width != size_.width || size.height != size_.height) return false;
  if (!SameBits(background, background_) || list.commands().size() != commands_.size()) return false;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (!(Describe(list.commands()[i]) == commands_[i])) return false;
  }
  return SameBits(list.indices(), indices_) && SameBits(list.vertices(), vertices_);
}

void RedrawOnChangeBackend::Remember(const DrawList& list, Color background, PixelSize size) {
  valid_ = true;
  size_ = size;
  background_ = background;
  commands_.clear();
  for (const DrawCommand& command : list.commands()) commands_.push_back(Describe(command));
  vertices_ = list.vertices();
  indices_ = list.indices();
}

void RedrawOnChangeBackend::Draw(const DrawList& list, Color background) {
  const PixelSize size = target_.outputSize();
  if (SameAsDrawn(list, background, size)) return;
  target_.Draw(list, background);
  Remember(list, background, size);
  drawn_ = true;
}

bool RedrawOnChangeBackend::TakeDrawn() {
  const bool drawn = drawn_;
  drawn_ = false;
  return drawn;
}

}  // namespace eng
