#pragma once
namespace InputNs {
// Registers the input subsystem's scene components and the member names of its enums, which scene files use.
void RegisterInputTypes();
}  // namespace InputNs
