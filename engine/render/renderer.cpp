#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"

namespace eng {

Renderer::~Renderer() {
  // The world drops its objects without hooks when the engine goes; the render system still exists then.
  if (system_) system_->RemoveRenderer(*this);
}

void Renderer::OnEnable() {
  system_ = &RenderSystem::Current();
  system_->AddRenderer(*this);
}

void Renderer::OnDisable() {
  if (system_) system_->RemoveRenderer(*this);
  system_ = nullptr;
}

DrawSortKey Renderer::sortKey() const {
  return DrawSortKey{SortingLayers::ValueOf(sortingLayer), sortingOrder, GetInstanceID()};
}

BlendMode Renderer::blendMode() const {
  const Material* material = sharedMaterial.get();
  return material ? material->blendMode : BlendMode::Alpha;
}

Color Renderer::materialColor() const {
  const Material* material = sharedMaterial.get();
  return material ? material->color : Color::white();
}

}  // namespace eng
