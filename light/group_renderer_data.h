#pragma once
// Render data of a polygon group that has materials: the materials and the texture they read.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace PolygonNs {

struct GroupRendererData {
  std::vector<eng::Ref<eng::Material>> materials;
  // Made when the manager starts and kept for its life.
  std::unique_ptr<eng::Texture2D> texture;
  // The group's result has overflowed the texture once already (logged then).
  bool overflowLogged = false;
};

}  // namespace PolygonNs
