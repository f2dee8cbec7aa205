#include "data/data_types.h"

#include "data/config/cfg_enums.h"
#include "data/config/ui_type.h"
#include "engine/core/type_names.h"

namespace GameLib {
namespace {

template <class E>
void RegisterScreenKindNames() {
  eng::RegisterEnumNames<E>({{E::None, "None"},
                             {E::FadeUI, "FadeUI"},
                             {E::ChoiceUI, "ChoiceUI"},
                             {E::StartMenuUI, "StartMenuUI"},
                             {E::HallUI, "HallUI"},
                             {E::GamingUI, "GamingUI"},
                             {E::LevelResultUI, "LevelResultUI"},
                             {E::EndUI, "EndUI"},
                             {E::EndUIEarly, "EndUIEarly"}});
}

}  // namespace

void RegisterDataTypes() {
  RegisterScreenKindNames<UIType>();
  RegisterScreenKindNames<cfg::UIType>();
  using cfg::item::EQuality;
  eng::RegisterEnumNames<EQuality>(
      {{EQuality::WHITE, "WHITE"}, {EQuality::BLUE, "BLUE"}, {EQuality::PURPLE, "PURPLE"}, {EQuality::RED, "RED"}});
  using cfg::test::AccessFlag;
  eng::RegisterEnumNames<AccessFlag>({{AccessFlag::WRITE, "WRITE"},
                                      {AccessFlag::READ, "READ"},
                                      {AccessFlag::TRUNCATE, "TRUNCATE"},
                                      {AccessFlag::NEW, "NEW"},
                                      {AccessFlag::READ_WRITE, "READ_WRITE"}});
}

}  // namespace GameLib
