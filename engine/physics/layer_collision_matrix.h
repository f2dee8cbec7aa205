#pragma once
// Which layer pairs collide in the current engine: every pair by default.
namespace eng {

class LayerCollisionMatrix {
 public:
  // Layers outside 0..31 collide with everything and cannot be changed.
  static bool Collides(int a, int b);
  // False when a layer is out of range (nothing changed).
  static bool SetIgnore(int a, int b, bool ignore);
};

}  // namespace eng
