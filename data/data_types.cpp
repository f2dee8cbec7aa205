/*
 * Gives the engine's registries the member names of the game's data enums and the names of its
 * configuration types. RegisterDataTypes is the one entry point and calls the helper for screen
 * kinds first. The lists are written by hand, so a member added to one of these enums needs its
 * own pair here.
 */
#include "data/data_types.h"

#include "data/attribute/attribute_event.h"
#include "data/attribute/modifier_type.h"
#include "data/bag/item_address_provider.h"
#include "data/bag/item_config.h"
#include "data/config/cfg_enums.h"
#include "data/config/ui_type.h"
#include "engine/core/type_names.h"
#include "engine/scene/config_object.h"

namespace GameLib {
namespace {

// The screen table's error messages get their names through eng::EnumName, so with this list kind
// 3 reads as "3 (StartMenuUI)" there.
void RegisterScreenKindNames() {
  eng::RegisterEnumNames<UIType>({{UIType::None, "None"},
                                  {UIType::FadeUI, "FadeUI"},
                                  {UIType::ChoiceUI, "ChoiceUI"},
                                  {UIType::StartMenuUI, "StartMenuUI"},
                                  {UIType::HallUI, "HallUI"},
                                  {UIType::GamingUI, "GamingUI"},
                                  {UIType::LevelResultUI, "LevelResultUI"},
                                  {UIType::EndUI, "EndUI"},
                                  {UIType::EndUIEarly, "EndUIEarly"}});
}

}  // namespace

void RegisterDataTypes() {
  RegisterScreenKindNames();
  using cfg::item::EQuality;
  eng::RegisterEnumNames<EQuality>(
      {{EQuality::WHITE, "WHITE"}, {EQuality::BLUE, "BLUE"}, {EQuality::PURPLE, "PURPLE"}, {EQuality::RED, "RED"}});
  using cfg::test::AccessFlag;
  // READ_WRITE is listed as a member in its own right; other combinations of flags get no name
  // here.
  eng::RegisterEnumNames<AccessFlag>({{AccessFlag::WRITE, "WRITE"},
                                      {AccessFlag::READ, "READ"},
                                      {AccessFlag::TRUNCATE, "TRUNCATE"},
                                      {AccessFlag::NEW, "NEW"},
                                      {AccessFlag::READ_WRITE, "READ_WRITE"}});
  using AttributeNs::ModifierType;
  eng::RegisterEnumNames<ModifierType>({{ModifierType::ValuePuls, "ValuePuls"},
                                        {ModifierType::ValueRatio, "ValueRatio"},
                                        {ModifierType::RatioPlus, "RatioPlus"},
                                        {ModifierType::BasicPlus, "BasicPlus"}});
  using AttributeNs::AttributeEvent;
  eng::RegisterEnumNames<AttributeEvent>({{AttributeEvent::OnAttributeChange, "OnAttributeChange"}});

  // The registered name is a separate string, so renaming the C++ class does not change it.
  eng::ConfigObjectRegistry::Register<BagNs::ItemConfig>("ItemConfig");
  eng::ConfigObjectRegistry::Register<BagNs::ItemAddressProvider>("ItemAddressProvider");
}

}  // namespace GameLib
