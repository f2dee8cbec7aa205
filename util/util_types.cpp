/*
 * Makes the tweening types and their enums known to the engine by name, so that components, data
 * assets and configuration objects can be looked up from text.
 */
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
  // The type strings are written apart from the C++ identifiers, so renaming a class must leave
  // its string unchanged or existing data no longer matches.
  eng::ComponentRegistry::Register<GameTweenerPosition>("GameTweenerPosition");
  eng::ComponentRegistry::Register<::Example>("Example");
  eng::RegisterDataAssetKind<GameTweenerPath>("GameTweenerPath", eng::ParseVisitedAsset<GameTweenerPath>);
  eng::ConfigObjectRegistry::Register<TweenerEditorDisplayConfig>("TweenerEditorDisplayConfig");
  eng::RegisterEnumNames<UpdateType>(
      {{UpdateType::Update, "Update"}, {UpdateType::FixUpdate, "FixUpdate"}, {UpdateType::LateUpdate, "LateUpdate"}});
  eng::RegisterEnumNames<GameTweener::CurveType>({{GameTweener::CurveType::KeyframedCurve, "KeyframedCurve"},
                                                  {GameTweener::CurveType::EasingTweener, "EasingTweener"}});
// Builds a value and name pair from one identifier, so the text follows the enumerator: renaming
// an ease kind also changes the name it is registered under.
#define GAMELIB_EASE_NAME(name) {EaseTweenerType::name, #name},
  eng::RegisterEnumNames<EaseTweenerType>({GAMELIB_EASE_KINDS(GAMELIB_EASE_NAME)});
#undef GAMELIB_EASE_NAME
}

}  // namespace GameLib
