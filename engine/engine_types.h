#pragma once
namespace eng {
// Registers every engine component and data asset kind that scene files may name.
void RegisterEngineTypes();
}  // namespace eng
