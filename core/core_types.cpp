/*
 * Enters component types and callable methods into the engine's registries under fixed text names.
 */
#include "core/core_types.h"

#include "core/relay/mono_lift_time_helper.h"
#include "core/relay/mono_probe.h"
#include "engine/core/method_registry.h"
#include "engine/scene/component_registry.h"

namespace GameLib {

void RegisterCoreTypes() {
  eng::ComponentRegistry::Register<MonoProbe>("MonoProbe");
  eng::ComponentRegistry::Register<MonoLiftTimeHelper>("MonoLiftTimeHelper");
  // The text is the lookup name, so renaming the C++ method should leave it unchanged.
  eng::MethodRegistry::Register<MonoLiftTimeHelper>("LogMsg", &MonoLiftTimeHelper::LogMsg);
  eng::MethodRegistry::Register<MonoLiftTimeHelper>("Instantis", &MonoLiftTimeHelper::Instantis);
}

}  // namespace GameLib
