#include "engine/physics/layer_collision_matrix.h"

#include <array>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/physics/layer_mask.h"

namespace eng {
namespace {

// Bit b of row a set: layers a and b ignore each other (kept symmetric).
using IgnoreRows = std::array<std::uint32_t, LayerMask::kLayerCount>;

// The current engine's matrix: a service.
struct LayerIgnores {
  IgnoreRows rows{};
};

IgnoreRows& Rows() { return Engine::Current().Service<LayerIgnores>().rows; }

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

bool LayerCollisionMatrix::Collides(int a, int b) {
  if (!InRange(a) || !InRange(b)) return true;
  return (Rows()[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

bool LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) return false;
  IgnoreRows& rows = Rows();
  auto set = [&](int row, int bit) {
    std::uint32_t& r = rows[static_cast<std::size_t>(row)];
    r = ignore ? (r | (1u << bit)) : (r & ~(1u << bit));
  };
  set(a, b);
  set(b, a);
  return true;
}

}  // namespace eng
