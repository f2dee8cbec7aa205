#pragma once
// Base of everything drawn in the world: a shared material (colour and blend mode), a sorting layer and an order in
// that layer. While enabled and active a renderer is listed with the render system, which asks it for its triangles
// each drawn frame. Subclasses that override OnEnable or OnDisable call these versions.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace eng {

class RenderSystem;

class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  Ref<Material> sharedMaterial;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  // Starts this renderer's command(s) and adds its triangles in world coordinates; what lies wholly outside the
  // list's visible box may be left out.
  virtual void AddTo(DrawList& list) = 0;

 protected:
  template <class V>
  void VisitRenderer(V& v) {
    v("sharedMaterial", sharedMaterial);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
  }

  void OnEnable() override;
  void OnDisable() override;

  DrawSortKey sortKey() const;
  // The material's, or alpha blending and white without one.
  BlendMode blendMode() const;
  Color materialColor() const;

 private:
  RenderSystem* system_ = nullptr;  // the system listing this renderer, while enabled
};

}  // namespace eng
