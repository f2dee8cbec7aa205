#pragma once
namespace eng {
// Registers the physics components and their enum names with scene data.
void RegisterPhysicsTypes();
}  // namespace eng
