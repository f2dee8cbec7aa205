#pragma once
// Where the UI's click sound is played from. The game's start-up installs the player: it plays the audio manager's
// UIClick preset, making the manager on first use, so the first click brings the audio manager up. With no player
// installed a click is silent. Buttons only ever call Play, so they do not depend on the audio code.
#include <functional>

namespace GameLib::UI {

class UIClickSound {
 public:
  // Replaces the player; an empty function removes it.
  static void SetPlayer(std::function<void()> player);
  // Plays the click through the installed player, if any.
  static void Play();
};

}  // namespace GameLib::UI
