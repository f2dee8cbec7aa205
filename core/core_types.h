#pragma once
namespace GameLib {
// Registers the framework's scene components and the methods scene callback lists may call.
void RegisterCoreTypes();
}  // namespace GameLib
