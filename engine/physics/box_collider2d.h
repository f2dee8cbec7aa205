#pragma once
// A box centred on the offset, scaled (and rotated) with its transform.
#include "engine/physics/collider2d.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
 public:
  template <class V>
  void Visit(V& v) {
    VisitCollider(v);
    v("size", size_);
  }

  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  void BuildShapes(ShapeSink& sink) override;

 private:
  Vector2 size_ = Vector2(1.0f, 1.0f);
};

}  // namespace eng
