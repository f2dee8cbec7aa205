#pragma once
namespace InputNs {
// Registers the input subsystem's scene components, configuration types and the member names of its enums, which
// scene and resource files use.
void RegisterInputTypes();
}  // namespace InputNs
