#pragma once
// Icon sprites per ease kind, for showing ease kinds in tools: the configuration resource
// "TweenerEditorDisplayConfig" ({"$type": "TweenerEditorDisplayConfig", "sprites": [...], "easeIconSprites": [...]}).
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/config_object.h"
#include "util/tweener/ease_tweener_type.h"

namespace GameLib::Tweener {

class TweenerEditorDisplayConfig : public eng::ConfigObject {
 public:
  std::vector<eng::Ref<eng::Sprite>> sprites;
  std::vector<eng::Ref<eng::Sprite>> easeIconSprites;

  template <class V>
  void Visit(V& v) {
    v("sprites", sprites);
    v("easeIconSprites", easeIconSprites);
  }

  // A new texture copied from the texture of the ease kind's entry in `sprites` (a sprite shows its whole
  // texture). Nothing when the resource is missing, the kind is not an index of `sprites` (the array read), or
  // the entry has no sprite or no texture.
  static std::unique_ptr<eng::Texture2D> GetEaseText(EaseTweenerType ease);

 private:
  inline static eng::Ref<TweenerEditorDisplayConfig> spriteConfig;
};

}  // namespace GameLib::Tweener
