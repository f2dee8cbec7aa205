#pragma once
// Art drawn from data: a named shape of a size in world units, with an optional colour of its own.
#include <optional>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object.h"

namespace eng {

class Sprite : public Object {
 public:
  explicit Sprite(std::string name = "Sprite", Vector2 size = {1.0f, 1.0f}, std::optional<Color> color = {})
      : size(size), color(color) {
    SetName(std::move(name));
  }

  Vector2 size;
  // None: the renderer's colour alone tints it.
  std::optional<Color> color;
};

}  // namespace eng
