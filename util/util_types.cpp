#include "util/util_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/config_object.h"
#include "engine/scene/data_asset.h"
#include "util/tweener/game_tweener.h"
#include "util/tweener/game_tweener_path.h"
#include "util/tweener/game_tweener_position.h"
#include "util/tweener/tweener_editor_display_config.h"
#include "util/tweener/vector_tweener.h"

namespace GameLib {

void RegisterUtilTypes() {
  using namespace Tweener;
  eng::ComponentRegistry::Register<GameTweenerPosition>("GameTweenerPosition");
  eng::ComponentRegistry::Register<::Example>("Example");
  eng::RegisterDataAssetKind<GameTweenerPath>("GameTweenerPath", eng::ParseVisitedAsset<GameTweenerPath>);
  eng::ConfigObjectRegistry::Register<TweenerEditorDisplayConfig>("TweenerEditorDisplayConfig");
  eng::RegisterEnumNames<UpdateType>(
      {{UpdateType::Update, "Update"}, {UpdateType::FixUpdate, "FixUpdate"}, {UpdateType::LateUpdate, "LateUpdate"}});
  eng::RegisterEnumNames<GameTweener::CurveType>({{GameTweener::CurveType::KeyframedCurve, "KeyframedCurve"},
                                                  {GameTweener::CurveType::EasingTweener, "EasingTweener"}});
  using E = EaseTweenerType;
  eng::RegisterEnumNames<EaseTweenerType>({
      {E::Linear, "Linear"},
      {E::ExpoEaseOut, "ExpoEaseOut"}, {E::ExpoEaseIn, "ExpoEaseIn"},
      {E::ExpoEaseInOut, "ExpoEaseInOut"}, {E::ExpoEaseOutIn, "ExpoEaseOutIn"},
      {E::CircEaseOut, "CircEaseOut"}, {E::CircEaseIn, "CircEaseIn"},
      {E::CircEaseInOut, "CircEaseInOut"}, {E::CircEaseOutIn, "CircEaseOutIn"},
      {E::QuadEaseOut, "QuadEaseOut"}, {E::QuadEaseIn, "QuadEaseIn"},
      {E::QuadEaseInOut, "QuadEaseInOut"}, {E::QuadEaseOutIn, "QuadEaseOutIn"},
      {E::SineEaseOut, "SineEaseOut"}, {E::SineEaseIn, "SineEaseIn"},
      {E::SineEaseInOut, "SineEaseInOut"}, {E::SineEaseOutIn, "SineEaseOutIn"},
      {E::CubicEaseOut, "CubicEaseOut"}, {E::CubicEaseIn, "CubicEaseIn"},
      {E::CubicEaseInOut, "CubicEaseInOut"}, {E::CubicEaseOutIn, "CubicEaseOutIn"},
      {E::QuartEaseOut, "QuartEaseOut"}, {E::QuartEaseIn, "QuartEaseIn"},
      {E::QuartEaseInOut, "QuartEaseInOut"}, {E::QuartEaseOutIn, "QuartEaseOutIn"},
      {E::QuintEaseOut, "QuintEaseOut"}, {E::QuintEaseIn, "QuintEaseIn"},
      {E::QuintEaseInOut, "QuintEaseInOut"}, {E::QuintEaseOutIn, "QuintEaseOutIn"},
      {E::ElasticEaseOut, "ElasticEaseOut"}, {E::ElasticEaseIn, "ElasticEaseIn"},
      {E::ElasticEaseInOut, "ElasticEaseInOut"}, {E::ElasticEaseOutIn, "ElasticEaseOutIn"},
      {E::BounceEaseOut, "BounceEaseOut"}, {E::BounceEaseIn, "BounceEaseIn"},
      {E::BounceEaseInOut, "BounceEaseInOut"}, {E::BounceEaseOutIn, "BounceEaseOutIn"},
      {E::BackEaseOut, "BackEaseOut"}, {E::BackEaseIn, "BackEaseIn"},
      {E::BackEaseInOut, "BackEaseInOut"}, {E::BackEaseOutIn, "BackEaseOutIn"},
  });
}

}  // namespace GameLib
