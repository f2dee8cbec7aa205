/*
 * Connects audio sources to the backend in use and keeps a list of the sources that were started.
 * A source's instance ID serves as its voice ID, so every call for it reaches the same voice. The
 * list lets a mixer change push new gains to the sources on that mixer.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/deferred_device_backend.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"

namespace eng {

AudioSystem& AudioSystem::Current() { return Engine::Current().Service<AudioSystem>(); }

AudioSystem* AudioSystem::Existing() {
  return Engine::HasCurrent() ? Engine::Current().FindService<AudioSystem>() : nullptr;
}

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() { UseBackend(std::make_unique<DeferredDeviceBackend>()); }

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  playing_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend* AudioSystem::recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::Play(AudioSource& source) {
  // The clip is dereferenced unchecked, so the caller must make sure it is set, as
  // AudioSource::Play does.
  backend_->Play(source.GetInstanceID(), *source.clip, source.loop, source.EffectiveGain());
  source.playing_ = true;
  // A restarted source is listed already; a second entry would set its gain twice on each mixer
  // change.
  if (std::ranges::find(playing_, &source, &Ref<AudioSource>::get) == playing_.end()) playing_.emplace_back(&source);
}

void AudioSystem::Stop(AudioSource& source) {
  if (!source.playing_) return;
  source.playing_ = false;
  backend_->Stop(source.GetInstanceID());
  std::erase_if(playing_, [&](const Ref<AudioSource>& known) { return known.get() == &source; });
}

void AudioSystem::Forget(AudioSource& source) {
  source.playing_ = false;
  // Released even when nothing plays, since a stopped source can still hold its voice in the
  // backend.
  backend_->Release(source.GetInstanceID());
  // Also sweeps out references whose source is gone.
  std::erase_if(playing_, [&](const Ref<AudioSource>& known) { return known.get() == &source || !known; });
}

void AudioSystem::OnMixerChanged(const AudioMixer& mixer, std::string_view name, float decibels) {
  backend_->ParameterChanged(mixer, name, decibels);
  for (const Ref<AudioSource>& source : playing_) {
    if (source && source->mixer.get() == &mixer) backend_->SetGain(source->GetInstanceID(), source->EffectiveGain());
  }
}

}  // namespace eng
