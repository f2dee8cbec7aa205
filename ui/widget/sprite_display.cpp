#include "ui/widget/sprite_display.h"

#include "engine/scene/asset_loader.h"

namespace GameLib::UI {

void SpriteDisplay::Awake() {
  if (!img) img = GetComponent<eng::Image>();
}

void SpriteDisplay::OnEnable() { UpdateImg(); }

void SpriteDisplay::OnDestroy() { ReleaseSprite(); }

void SpriteDisplay::UpdateImg() {
  if (eng::Image* image = img.get()) image->SetEnabled(static_cast<bool>(image->sprite));
}

void SpriteDisplay::SetPath(const std::string& address) {
  if (address.empty()) {
    if (autoHide && img) img->SetEnabled(false);
    return;
  }
  ReleaseSprite();
  path = address;
  handle = eng::AssetLoader::LoadAssetAsync<eng::Sprite>(address);
  if (img) img->SetEnabled(false);
  const eng::Ref<SpriteDisplay> self(this);
  handle.Completed([self](const eng::AssetHandle<eng::Sprite>&) {
    if (!self || !self->img) return;
    // The display's current load decides: a load released meanwhile leaves no sprite.
    eng::Image& image = *self->img;
    if (self->handle.IsValid()) {
      image.SetEnabled(true);
      image.sprite = self->handle.Result();
    } else {
      image.sprite = nullptr;
    }
    self->UpdateImg();
  });
}

void SpriteDisplay::ReleaseSprite() {
  if (!handle.IsValid()) return;
  eng::AssetLoader::Release(handle);
  handle = {};
}

void SpriteDisplay::SetSprite(eng::Sprite* sprite) {
  if (eng::Image* image = img.get()) {
    image->sprite = sprite;
    image->SetEnabled(true);
  }
}

eng::Sprite* SpriteDisplay::GetSprite() const {
  const eng::Image* image = img.get();
  return image ? image->sprite.get() : nullptr;
}

}  // namespace GameLib::UI
