/*
 * Ties each data asset's "$type" tag to a C++ type and its parser. Sprites and materials share one
 * parser template, while the others bring their own.
 */
#include "engine/asset_kinds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_asset.h"
#include "engine/scene/curve_asset.h"
#include "engine/scene/data_asset.h"

namespace eng {

void RegisterAssetKinds() {
  RegisterDataAssetKind<Texture2D>("Texture2D", ParseTextureAsset);
  RegisterDataAssetKind<Sprite>("Sprite", ParseVisitedAsset<Sprite>);
  RegisterDataAssetKind<Material>("Material", ParseVisitedAsset<Material>);
  // The tag differs from the class name here: files say AnimationCurve.
  RegisterDataAssetKind<CurveAsset>("AnimationCurve", CurveAsset::Parse);
  RegisterDataAssetKind<AudioClip>("AudioClip", ParseAudioClipAsset);
  RegisterDataAssetKind<AudioMixer>("AudioMixer", ParseAudioMixerAsset);
}

}  // namespace eng
