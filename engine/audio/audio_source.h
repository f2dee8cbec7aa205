#pragma once
// A component that plays one clip through a group of a mixer:
//   {"type": "AudioSource", "clip": "audio/UIClick", "mixer": "audio/MasterMixer", "output": "Effect",
//    "loop": false, "volume": 1}
// Its gain is its volume (0 to 1) times the group's gain; it follows every change of the mixer's parameters.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Behaviour {
 public:
  Ref<AudioClip> clip;
  Ref<AudioMixer> mixer;
  std::string output;  // a group of the mixer; empty plays at the source's volume alone
  bool loop = false;
  float volume = 1.0f;

  // Starts the clip from its beginning, also when it is playing already. Nothing plays without a clip or while
  // the source is disabled.
  void Play();
  void Stop();
  // Played and not stopped since (a clip that ran to its end without looping still counts).
  bool isPlaying() const { return playing_; }
  // The linear gain it plays at now.
  float EffectiveGain() const;

  template <class V>
  void Visit(V& v) {
    v("clip", clip);
    v("mixer", mixer);
    v("output", output);
    v("loop", loop);
    v("volume", volume);
  }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  bool playing_ = false;
};

}  // namespace eng
