#include "ui/widget/ui_click_sound.h"

#include <utility>

#include "engine/core/reset_hooks.h"
#include "ui/audio/audio_manager.h"

namespace GameLib::UI {
namespace {

std::function<void()>& Player() {
  static std::function<void()> player = [] {
    eng::RegisterResetHook([] { Player() = nullptr; });
    return std::function<void()>();
  }();
  return player;
}

}  // namespace

void UIClickSound::SetPlayer(std::function<void()> player) { Player() = std::move(player); }

void UIClickSound::Play() {
  // A copy, so a player that replaces itself while playing stays alive for the call.
  const std::function<void()> player = Player();
  if (player) {
    player();
    return;
  }
  AudioNs::AudioManager* manager = AudioNs::AudioManager::Instance();
  if (manager) manager->PlayPreset(AudioNs::AudioManager::AudioPreset::UIClick);
}

}  // namespace GameLib::UI
