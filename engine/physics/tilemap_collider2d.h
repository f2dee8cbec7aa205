#pragma once
// One box per cell of the Tilemap on the same object, unless a CompositeCollider2D there merges the cells instead
// (usedByComposite), in which case it has no fixtures of its own.
#include "engine/physics/collider2d.h"

namespace eng {

class TilemapCollider2D final : public Collider2D {
 public:
  template <class V>
  void Visit(V& v) {
    VisitCollider(v);
    v("usedByComposite", usedByComposite_);
  }

  bool usedByComposite() const { return usedByComposite_; }
  void SetUsedByComposite(bool used);

 protected:
  void BuildShapes(ShapeSink& sink) override;
  void OnActivityChanged() override;

 private:
  void TellComposite();

  bool usedByComposite_ = false;
};

}  // namespace eng
