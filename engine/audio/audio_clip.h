#pragma once
// A sound to play: a WAV file under the asset root. The asset file names it,
//   {"$type": "AudioClip", "file": "audio/ui_click.wav"}
// and the backend decodes it when it first plays (the null backend never does).
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/scene/field_context.h"

namespace eng {

class AudioClip : public Object {
 public:
  // Named after the file's stem; an asset file renames it after itself.
  explicit AudioClip(std::filesystem::path file = {});

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

// The WAV file must exist under the asset root; it is not decoded here.
std::unique_ptr<AudioClip> ParseAudioClipAsset(const nlohmann::json& document, FieldLoadContext& context);

}  // namespace eng
