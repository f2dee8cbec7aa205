#pragma once
// Drawing settings shared by renderers: a colour, a blend mode and named properties that shaders read.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/object.h"
#include "engine/render/texture2d.h"

namespace eng {

enum class BlendMode { Alpha, Additive };

class Material : public Object {
 public:
  explicit Material(std::string name = "Material");

  Color color = Color::white();
  BlendMode blendMode = BlendMode::Alpha;

  // Textures are held weakly: a destroyed texture reads as none.
  void SetTexture(std::string_view name, Texture2D* texture);
  Texture2D* GetTexture(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  // 0 when the property was never set.
  int GetInt(std::string_view name) const;
  // Whether a texture or integer property of this name was set.
  bool HasProperty(std::string_view name) const;

  // A material asset file: {"$type": "Material", "color": [1, 1, 1, 1], "blendMode": "Additive",
  // "textures": {"_MainTex": "<texture address>"}, "ints": {"_Steps": 4}}.
  template <class V>
  void Visit(V& v) {
    v("color", color);
    v("blendMode", blendMode);
    v("textures", textures_);
    v("ints", ints_);
  }

 private:
  std::map<std::string, Ref<Texture2D>, std::less<>> textures_;
  std::map<std::string, int, std::less<>> ints_;
};

}  // namespace eng
