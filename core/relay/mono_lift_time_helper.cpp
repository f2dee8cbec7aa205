#include "core/relay/mono_lift_time_helper.h"

#include "engine/core/log.h"

namespace GameLib {

void MonoLiftTimeHelper::ClearAction() {
  AwakeAction.Clear();
  StartAction.Clear();
  EnableAction.Clear();
  DisableAction.Clear();
  DestroyAction.Clear();
}

void MonoLiftTimeHelper::LogMsg(const std::string& msg) { eng::Log::Info(msg); }

}  // namespace GameLib
