#pragma once
// Registers the player's scene components, enum member names and the methods its binding lists call.
void RegisterPlayerTypes();
