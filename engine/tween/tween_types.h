#pragma once
namespace eng {
// Registers the tween animation component and the ease and property names with scene data.
void RegisterTweenTypes();
}  // namespace eng
