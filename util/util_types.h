#pragma once
namespace GameLib {
// Registers the utility library's scene components and enum names.
void RegisterUtilTypes();
}  // namespace GameLib
