#pragma once
namespace eng {
// Registers every engine component that scene files may name.
void RegisterEngineTypes();
}  // namespace eng
