#pragma once
namespace GameLib::UI {
// Registers the UI framework's scene components and the member names of its enums, which scene files and
// messages use.
void RegisterUITypes();
}  // namespace GameLib::UI
