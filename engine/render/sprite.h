#pragma once
// Art drawn from data: a quad of a size in world units, centred on its object. With a texture it shows the whole
// texture; without one it is a filled shape in its colour.
#include <optional>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object.h"
#include "engine/render/texture2d.h"

namespace eng {

enum class SpriteShape { Rectangle, Ellipse };

class Sprite : public Object {
 public:
  explicit Sprite(std::string name = "Sprite", Vector2 size = {1.0f, 1.0f}, std::optional<Color> color = {})
      : size(size), color(color) {
    SetName(std::move(name));
  }

  Vector2 size;
  // None: the renderer's colour alone tints it.
  std::optional<Color> color;
  // Held weakly: a destroyed texture leaves the filled shape.
  Ref<Texture2D> texture;
  // The filled shape drawn when there is no texture; it fills the size.
  SpriteShape shape = SpriteShape::Rectangle;

  // A sprite asset file: {"$type": "Sprite", "size": [1, 2], "color": [1, 0, 0, 1], "shape": "Ellipse",
  // "texture": "<texture address>"}.
  template <class V>
  void Visit(V& v) {
    v("size", size);
    v("color", color);
    v("shape", shape);
    v("texture", texture);
  }
};

}  // namespace eng
