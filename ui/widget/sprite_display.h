#pragma once
// An image that loads its sprite by asset address, keeps at most one sprite load and releases it before the next
// and when destroyed. The image shows only while it has a sprite.
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_handle.h"
#include "engine/ui/image.h"

namespace GameLib::UI {

class SpriteDisplay : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("img", img);
    v("overrideImg", overrideImg);
    v("autoHide", autoHide);
  }

  // The address last requested.
  std::string path;
  // The image it drives; the image on its own object when not set.
  eng::Ref<eng::Image> img;
  bool overrideImg = false;
  // An empty address hides the image.
  bool autoHide = false;
  eng::AssetHandle<eng::Sprite> handle;

  // Loads the sprite at `address`; the image stays hidden until the load completes.
  void SetPath(const std::string& address);
  void ReleaseSprite();
  // Shows this sprite (the load handle is kept as it is).
  void SetSprite(eng::Sprite* sprite);
  eng::Sprite* GetSprite() const;
  // The image is enabled exactly when it has a sprite.
  void UpdateImg();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace GameLib::UI
