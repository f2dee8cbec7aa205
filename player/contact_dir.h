#pragma once
// The four directions the contact sensor sorts contact normals into.
#include <cstdint>

enum class ContactDir : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
