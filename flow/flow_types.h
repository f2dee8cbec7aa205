#pragma once
// Registers the game flow's scene components and the methods the screens' buttons call.
void RegisterFlowTypes();
