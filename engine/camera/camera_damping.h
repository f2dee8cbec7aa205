#pragma once
// Frame-rate independent approach: the part of a remaining distance covered in `deltaTime` when all but 1% of it
// is covered in `dampTime` seconds.
namespace eng {

// 1 (no damping) when dampTime is not positive or deltaTime is negative (no previous frame); 0 when deltaTime is 0.
float DampedFraction(float dampTime, float deltaTime);

}  // namespace eng
