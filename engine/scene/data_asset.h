#pragma once
// Data assets: small JSON files that each describe one engine object and say their kind in a "$type" tag,
//   {"$type": "Material", "color": [1, 1, 1, 1], "blendMode": "Additive"}
// Scene fields name them by catalog address (AssetLoader::LoadShared). A kind is one registration: its tag and a
// parser of the document; reading the file, checking the tag and naming the file in errors are shared.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/scene/asset_loader.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/field_context.h"

namespace eng {

inline constexpr std::string_view kDataAssetKindKey = "$type";

namespace data_asset_detail {
using Parser = std::function<std::unique_ptr<Object>(const nlohmann::json& document, FieldLoadContext& context)>;
AssetLoader::FileLoader MakeFileLoader(std::string kind, Parser parse);
}  // namespace data_asset_detail

// `parse` reads a document whose tag is `kind`, reporting problems through the context (which names the file and
// the field); it may load other data assets by address.
template <class T>
void RegisterDataAssetKind(std::string kind,
                           std::unique_ptr<T> (*parse)(const nlohmann::json& document, FieldLoadContext& context)) {
  static_assert(std::is_base_of_v<Object, T>, "assets are engine objects");
  AssetLoader::RegisterAssetType<T>(data_asset_detail::MakeFileLoader(
      std::move(kind), [parse](const nlohmann::json& document, FieldLoadContext& context) {
        return std::unique_ptr<Object>(parse(document, context));
      }));
}

// The parser of a kind whose file keys are its visited fields.
template <class T>
std::unique_ptr<T> ParseVisitedAsset(const nlohmann::json& document, FieldLoadContext& context) {
  auto asset = std::make_unique<T>();
  LoadFields(*asset, document, context, {kDataAssetKindKey});
  return asset;
}

}  // namespace eng
