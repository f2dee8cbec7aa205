/*
 * Turns an AudioClip asset into an object that holds just the path of its sound. The parser reads
 * the fields into a local description, then resolves the path against the asset root.
 */
#include "engine/audio/audio_clip.h"

#include <system_error>

#include <fmt/format.h>

#include "engine/scene/asset_paths.h"
#include "engine/scene/data_asset.h"

namespace eng {
namespace {

struct ClipDescription {
  std::string file;

  template <class V>
  void Visit(V& v) {
    v("file", file);
  }
};

}  // namespace

AudioClip::AudioClip(std::filesystem::path file) : file_(std::move(file)) { SetName(file_.stem().string()); }

std::unique_ptr<AudioClip> ParseAudioClipAsset(const nlohmann::json& document, FieldLoadContext& context) {
  ClipDescription description;
  LoadFields(description, document, context, {kDataAssetKindKey});
  FieldLoadContext::Scope scope(context, "file");
  // Checked apart, since an empty path would otherwise be reported as a missing file with no name.
  if (description.file.empty()) context.Fail("expected the path of a WAV file under the asset root");
  const std::filesystem::path file = AssetPaths::Root() / description.file;
  // With an error code the query does not throw, so a path that cannot be examined fails like a
  // missing one.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) context.Fail(fmt::format("no file '{}'", description.file));
  return std::make_unique<AudioClip>(file);
}

}  // namespace eng
