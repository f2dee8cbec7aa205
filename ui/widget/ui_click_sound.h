#pragma once
// Where the UI's click sound is played from: the audio manager's UIClick preset, making the manager on first use,
// so the first click brings the audio manager up. Tests put a player of their own in its place.
#include <functional>

namespace GameLib::UI {

class UIClickSound {
 public:
  // Replaces the audio manager as the player; an empty function restores it.
  static void SetPlayer(std::function<void()> player);
  static void Play();
};

}  // namespace GameLib::UI
