/*
 * Finds the icon texture for an ease kind through a configuration resource held in a static
 * reference, and returns a separate copy of its pixels that the caller owns.
 */
#include "util/tweener/tweener_editor_display_config.h"

#include "engine/scene/resources.h"

namespace GameLib::Tweener {

std::unique_ptr<eng::Texture2D> TweenerEditorDisplayConfig::GetEaseText(EaseTweenerType ease) {
  // A load that yields nothing leaves the reference empty, so the next call tries again.
  if (!spriteConfig) spriteConfig = eng::Resources::Load<TweenerEditorDisplayConfig>("TweenerEditorDisplayConfig");
  if (!spriteConfig) return nullptr;
  const auto index = static_cast<std::int64_t>(ease);
  const std::vector<eng::Ref<eng::Sprite>>& icons = spriteConfig->sprites;
  if (index < 0 || index >= static_cast<std::int64_t>(icons.size())) return nullptr;
  const eng::Sprite* sprite = icons[static_cast<std::size_t>(index)].get();
  if (sprite == nullptr || !sprite->texture) return nullptr;
  const eng::Texture2D& source = *sprite->texture;
  auto copy = std::make_unique<eng::Texture2D>(source.width(), source.height());
  copy->SetPixels(source.GetPixels());
  copy->Apply();
  return copy;
}

}  // namespace GameLib::Tweener
