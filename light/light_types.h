#pragma once
namespace PolygonNs {
// Registers the light subsystem's scene components and enum member names.
void RegisterLightTypes();
}  // namespace PolygonNs
