/*
 * Makes the input subsystem known by name to the engine's registries: enumerator spellings, scene
 * components and configuration types. Nothing is stored here; each call hands a type and its
 * literal name to the engine. InputConfig is entered twice, as a config object and as a data asset
 * kind, under the same name.
 */
#include "input/input_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/config_object.h"
#include "engine/scene/data_asset.h"
#include "input/input_action_creater.h"
#include "input/input_action_tip.h"
#include "input/input_config.h"
#include "input/input_action_type.h"
#include "input/input_device_type.h"
#include "input/input_event.h"
#include "input/input_manager_script.h"
#include "input/input_register_helper.h"
#include "input/input_value_type.h"
#include "input/interact_item.h"

namespace InputNs {

void RegisterInputTypes() {
  // Pairs each index with the enumerator of the same numeric value, so kInputActionTypeNames must
  // follow the enum's values, which have to run from 0 without gaps: the name at index 1 goes to
  // the enumerator whose value is 1.
  for (std::size_t i = 0; i < kInputActionTypeCount; ++i) {
    // The names are literals, so their views end in a terminator.
    eng::RegisterEnumNames<InputActionType>({{static_cast<InputActionType>(i), kInputActionTypeNames[i].data()}});
  }
  // Listed by hand, unlike the action types above, so a new enumerator needs its own pair here.
  eng::RegisterEnumNames<InputValueType>({{InputValueType::Button, "Button"},
                                          {InputValueType::Vector1, "Vector1"},
                                          {InputValueType::Vector2, "Vector2"}});
  // Gamepad stands for the three pad bits together and so has a name beside the single pads; other
  // combinations get none here.
  eng::RegisterEnumNames<InputDeviceType>({{InputDeviceType::KeyboardMouse, "KeyboardMouse"},
                                           {InputDeviceType::Touch, "Touch"},
                                           {InputDeviceType::Xbox, "Xbox"},
                                           {InputDeviceType::PlayStation, "PlayStation"},
                                           {InputDeviceType::Switch, "Switch"},
                                           {InputDeviceType::Gamepad, "Gamepad"}});
  eng::RegisterEnumNames<InputEvent>({{InputEvent::OnDeviceChange, "OnDeviceChange"}});
  eng::ComponentRegistry::Register<InputManagerScript>("InputManagerScript");
  eng::ComponentRegistry::Register<InputRegisterHelper>("InputRegisterHelper");
  eng::ComponentRegistry::Register<InputActionTip>("InputActionTip");
  eng::ComponentRegistry::Register<InteractItem>("InteractItem");
  eng::ConfigObjectRegistry::Register<InputActionCreater>("InputActionCreater");
  eng::ConfigObjectRegistry::Register<InputConfig>("InputConfig");
  // Also a data asset, so a prompt template's config field can name the shipped tables by address.
  eng::RegisterDataAssetKind<InputConfig>("InputConfig", eng::ParseVisitedAsset<InputConfig>);
}

}  // namespace InputNs
