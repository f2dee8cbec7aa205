/*
 * Plays clips through SDL2_mixer, with one mixer channel per voice. Open loads the library, starts
 * SDL's audio and opens the device, and the destructor undoes the last two in reverse. A voice
 * gets its channel on first use and gives it back on release, while decoded files stay cached by
 * path until the backend is destroyed.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl_mixer_library.h"
#include "engine/core/log.h"

namespace eng {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  const SdlMixerLibrary* mix = SdlMixerLibrary::Load();
  if (!mix) {
    Log::InfoF("no audio device, sound is off: {}", SDL_GetError());
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::InfoF("no audio device, sound is off: {}", SDL_GetError());
    return nullptr;
  }
  if (mix->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::InfoF("no audio device, sound is off: {}", Mix_GetError());
    // SDL counts subsystem starts, so the successful one above must be paired with a quit.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->allocateChannels(0);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(*mix));
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channel -1 means all channels, so nothing is playing when the chunks are freed.
  mix_.haltChannel(-1);
  for (const auto& [file, chunk] : chunks_) {
    if (chunk) mix_.freeChunk(chunk);
  }
  mix_.closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::ChannelOf(VoiceId voice) {
  if (auto found = channels_.find(voice); found != channels_.end()) return found->second;
  int channel;
  if (!freeChannels_.empty()) {
    channel = freeChannels_.back();
    freeChannels_.pop_back();
  } else {
    // With channels 0 to 2 taken and none free, the voice gets 3 and the mixer grows to 4.
    channel = channelCount_++;
    mix_.allocateChannels(channelCount_);
  }
  channels_.emplace(voice, channel);
  return channel;
}

Mix_Chunk* SdlAudioBackend::ChunkOf(const AudioClip& clip) {
  const std::string file = clip.file().string();
  if (auto found = chunks_.find(file); found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = mix_.loadWav(file.c_str());
  if (!chunk) Log::ErrorF("audio clip '{}' does not decode: {}", file, Mix_GetError());
  // A failed decode is cached as null too, so its error is logged once per file and not on every
  // play.
  chunks_.emplace(file, chunk);
  return chunk;
}

void SdlAudioBackend::Play(VoiceId voice, const AudioClip& clip, bool loop, float gain) {
  Mix_Chunk* chunk = ChunkOf(clip);
  const int channel = ChannelOf(voice);
  // Halting before the null check silences the old clip even when the new one does not decode.
  mix_.haltChannel(channel);
  if (!chunk) return;
  SetGain(voice, gain);
  mix_.playChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
  // A gain of 0.5 becomes 64, half of MIX_MAX_VOLUME.
  const int volume = static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  mix_.volume(ChannelOf(voice), volume);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (auto found = channels_.find(voice); found != channels_.end()) mix_.haltChannel(found->second);
}

void SdlAudioBackend::Release(VoiceId voice) {
  auto found = channels_.find(voice);
  if (found == channels_.end()) return;
  mix_.haltChannel(found->second);
  // The channel stays allocated and goes to the next new voice.
  freeChannels_.push_back(found->second);
  channels_.erase(found);
}

}  // namespace eng
