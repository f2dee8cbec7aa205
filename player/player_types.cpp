/*
 * Fills the engine's registries so that text can be matched to the player's enum members,
 * component classes and input methods. The strings are lookup keys, so renaming one breaks
 * whatever data still uses the old spelling. It has to run before a scene that names these
 * components is loaded.
 */
#include "player/player_types.h"

#include "engine/core/method_registry.h"
#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "player/contact_detecter_event.h"
#include "player/contact_dir.h"
#include "player/player_controller.h"
#include "player/player_detecter.h"
#include "player/player_fsm_event.h"
#include "player/player_state_enum.h"

void RegisterPlayerTypes() {
  using S = PlayerStateEnum;
  // The list is written by hand: a new member of PlayerStateEnum needs its own row here.
  eng::RegisterEnumNames<S>({{S::Idle, "Idle"},
                             {S::Walk, "Walk"},
                             {S::Jump, "Jump"},
                             {S::Fall, "Fall"},
                             {S::Climb, "Climb"},
                             {S::Dash, "Dash"},
                             {S::Dead, "Dead"}});
  eng::RegisterEnumNames<PlayerFSMEvent>(
      {{PlayerFSMEvent::OnStateEnter, "OnStateEnter"}, {PlayerFSMEvent::OnStateExit, "OnStateExit"}});
  // HasDir puts these names into its error text through eng::EnumName.
  eng::RegisterEnumNames<ContactDir>(
      {{ContactDir::Up, "Up"}, {ContactDir::Down, "Down"}, {ContactDir::Left, "Left"}, {ContactDir::Right, "Right"}});
  using E = ContactDetecterEvent;
  // Spelled exactly like the enum members, OnDetercerExit and OnDetercerStay included.
  eng::RegisterEnumNames<E>({{E::OnDetecterEnter, "OnDetecterEnter"},
                             {E::OnDetercerExit, "OnDetercerExit"},
                             {E::OnDetercerStay, "OnDetercerStay"},
                             {E::OnContactEnter, "OnContactEnter"},
                             {E::OnContactExit, "OnContactExit"}});
  eng::ComponentRegistry::Register<PlayerDetecter>("PlayerDetecter");
  eng::ComponentRegistry::Register<PlayerController>("PlayerController");
  // The input operations: only the binding lists of the scenes call them.
  using eng::MethodRegistry;
  // SetInput takes the direction as its argument; the five requests below take none.
  MethodRegistry::Register<PlayerController>("SetInput", &PlayerController::SetInput);
  MethodRegistry::Register<PlayerController>("RequestJump", &PlayerController::RequestJump);
  MethodRegistry::Register<PlayerController>("RequestDash", &PlayerController::RequestDash);
  MethodRegistry::Register<PlayerController>("ActivateSkill1", &PlayerController::ActivateSkill1);
  MethodRegistry::Register<PlayerController>("DropSkill", &PlayerController::DropSkill);
  MethodRegistry::Register<PlayerController>("RechargeDash", &PlayerController::RechargeDash);
}
