#pragma once
namespace GameLib {
// Registers the game data's enum member names and configuration types.
void RegisterDataTypes();
}  // namespace GameLib
