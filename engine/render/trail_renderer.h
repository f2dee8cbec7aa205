#pragma once
// A fading ribbon behind a moving object. After each frame's updates the object's position is recorded when it has
// moved far enough; recorded points live for `time` seconds of game time. The ribbon runs from the object (start
// colour and width) to the oldest point (end colour and width), each point coloured and sized by its age.
#include <deque>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/render/renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;
  float startWidth = 0.25f;
  float endWidth = 0.0f;
  Color startColor = Color::white();
  Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  // World distance the object moves before another point is recorded.
  float minVertexDistance = 0.05f;
  // While false no points are recorded; the ones there keep fading.
  bool emitting = true;

  template <class V>
  void Visit(V& v) {
    v("time", time);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
    v("startColor", startColor);
    v("endColor", endColor);
    v("minVertexDistance", minVertexDistance);
    v("emitting", emitting);
    VisitRenderer(v);
  }

  // Forgets every recorded point (after a teleport, so no ribbon spans the jump).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first.
  Vector3 GetPosition(int index) const;

  void AddTo(DrawList& list) override;

 protected:
  // Enabling starts a fresh trail.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct TrailPoint {
    Vector3 position;
    float time;
  };
  void DropExpired(float now);

  std::deque<TrailPoint> points_;
  // The ribbon's knots of the frame being drawn, kept so that drawing allocates nothing once warmed up.
  struct Knot {
    Vector2 position;
    float age;
  };
  std::vector<Knot> knots_;
};

}  // namespace eng
