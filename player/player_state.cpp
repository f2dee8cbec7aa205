/*
 * Turns both base hooks into bus events; an override that leaves them out silences that state for
 * listeners.
 */
#include "player/player_state.h"

#include "core/event/event_manager.h"
#include "player/player_controller.h"
#include "player/player_fsm_event.h"

using EventManageNs::EventManager;

void PlayerState::OnEnter() { EventManager::TriggerEvent(PlayerCTRL, PlayerFSMEvent::OnStateEnter, name); }

void PlayerState::OnExit() { EventManager::TriggerEvent(PlayerCTRL, PlayerFSMEvent::OnStateExit, name); }
