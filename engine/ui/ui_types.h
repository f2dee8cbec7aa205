#pragma once
namespace eng {
// Registers the UI components and their enum names with scene data.
void RegisterUITypes();
}  // namespace eng
