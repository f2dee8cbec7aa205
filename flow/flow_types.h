#pragma once
// Registers the game flow's scene components and enum member names.
void RegisterFlowTypes();
