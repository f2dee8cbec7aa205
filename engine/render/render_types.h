#pragma once
namespace eng {
// Registers the cameras and renderers and their enum names with scene data.
void RegisterRenderTypes();
}  // namespace eng
