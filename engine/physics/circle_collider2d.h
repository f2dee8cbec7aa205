#pragma once
// A circle around the offset; the radius grows with the larger of the transform's x and y scales.
#include "engine/physics/collider2d.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
 public:
  template <class V>
  void Visit(V& v) {
    VisitCollider(v);
    v("radius", radius_);
  }

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(ShapeSink& sink) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
