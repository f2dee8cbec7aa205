#pragma once
// A UI graphic showing a sprite stretched over its rectangle, tinted by its colour (times the sprite's own colour
// when it has one). Without a sprite it fills the rectangle with its colour; a sprite without a texture draws its
// filled shape.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  // Pixels per world unit of a sprite without a texture, for its native size.
  static constexpr float kPixelsPerUnit = 100.0f;

  template <class V>
  void Visit(V& v) {
    v("sprite", sprite);
    VisitGraphic(v);
  }

  Ref<Sprite> sprite;
  // Shown instead of `sprite` while set (sprite-swap transitions use it); not scene data.
  Ref<Sprite> overrideSprite;
  // What is drawn: the override sprite when set, else the sprite.
  const Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }

  // The sprite's size in pixels: its texture's texels, or its size in world units times kPixelsPerUnit; (0, 0)
  // without a sprite.
  Vector2 nativeSize() const;
  // Sets the rectangle's size (through its size delta, whatever its anchors) to the native size.
  void SetNativeSize();

 protected:
  bool ContentChanged(const Rect& rect) override;
  void FillMesh(UIMesh& mesh, const UIMeshContext& context) override;

 private:
  const Sprite* builtSprite_ = nullptr;
  const Texture2D* builtTexture_ = nullptr;
  Color builtSpriteColor_;
  SpriteShape builtShape_ = SpriteShape::Rectangle;
};

}  // namespace eng
