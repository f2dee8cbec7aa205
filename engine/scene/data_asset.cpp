/*
 * Makes the file loader of a data asset kind. The returned function reads the file, parses the
 * JSON, checks the tag and only then runs the kind's parser, so a parser sees only documents of
 * its own kind. One context serves both the tag check and the parser, so their errors name the
 * same file.
 */
#include "engine/scene/data_asset.h"

#include <exception>
#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/asset_error.h"
#include "engine/scene/asset_file.h"
#include "engine/scene/json_text.h"

namespace eng::data_asset_detail {
namespace {

void CheckKind(const nlohmann::json& document, std::string_view kind, const FieldLoadContext& context) {
  if (!document.is_object()) context.Fail(fmt::format("expected an object at the top, got {}", document.type_name()));
  const auto tag = document.find(kDataAssetKindKey);
  if (tag == document.end()) {
    context.Fail(fmt::format("no \"{}\" naming the asset kind; expected {}", kDataAssetKindKey, kind));
  }
  if (!tag->is_string()) {
    context.Fail(fmt::format("\"{}\": expected an asset kind, got {}", kDataAssetKindKey, JsonExcerpt(*tag)));
  }
  const auto& found = tag->get_ref<const std::string&>();
  if (found != kind) context.Fail(fmt::format("is a {} asset; expected {}", found, kind));
}

}  // namespace

AssetLoader::FileLoader MakeFileLoader(std::string kind, Parser parse) {
  // The kind and the parser are moved into the function because it runs later, when these
  // parameters are gone.
  return [kind = std::move(kind), parse = std::move(parse)](const std::filesystem::path& file,
                                                            const std::string& fileName) {
    const nlohmann::json document = ParseJsonText(ReadAssetFile(file, fileName), fileName);
    FieldLoadContext context(fileName, "");
    CheckKind(document, kind, context);
    std::unique_ptr<Object> asset;
    try {
      asset = parse(document, context);
    } catch (const AssetError&) {
      throw;
    } catch (const std::exception& e) {
      context.Fail(e.what());
    }
    // A null result from the parser is passed on unnamed; otherwise "materials/glow.json" gives
    // the name "glow".
    if (asset) asset->SetName(std::filesystem::path(fileName).stem().string());
    return asset;
  };
}

}  // namespace eng::data_asset_detail
