#pragma once
// Registers the player's scene components and enum member names.
void RegisterPlayerTypes();
