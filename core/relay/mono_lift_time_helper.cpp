/*
 * Drops the code-subscribed handlers, logs messages and makes inactive copies of a prototype.
 */
#include "core/relay/mono_lift_time_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"

namespace GameLib {

void MonoLiftTimeHelper::ClearAction() {
  AwakeAction.Clear();
  StartAction.Clear();
  EnableAction.Clear();
  DisableAction.Clear();
  DestroyAction.Clear();
}

void MonoLiftTimeHelper::LogMsg(const std::string& msg) { eng::Log::Info(msg); }

void MonoLiftTimeHelper::Instantis(eng::GameObject* prototype) {
  eng::GameObject* copy = eng::Instantiate(prototype, transform()->parent());
  // Only the copy is switched off; the prototype keeps its own active state.
  copy->SetActive(false);
  LogMsg("Create");
}

}  // namespace GameLib
