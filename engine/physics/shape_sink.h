#pragma once
// Turns a collider's shapes, given in its transform's local space, into fixtures on the body that carries it.
// Shapes that are not finite or too small for Box2D are skipped (Box2D would assert on them).
#include <vector>

#include "engine/core/math/vector2.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Collider2D;

// Affine map from a collider's local plane into its body's frame.
struct Placement2D {
  Vector2 origin;
  Vector2 axisX;
  Vector2 axisY;

  Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
  bool IsFinite() const;
  // Equal within float noise, so placements rebuilt from the same transforms do not force a rebuild.
  bool Near(const Placement2D& other) const;
};

class ShapeSink {
 public:
  ShapeSink(b2Body* body, const Placement2D& placement, Collider2D& collider, std::vector<b2Fixture*>& out);

  // All points are in the collider's local space; the collider's offset is added here.
  void AddCircle(Vector2 center, float radius);
  void AddBox(Vector2 center, Vector2 size);
  // A convex polygon of at most 8 points.
  void AddPolygon(const Vector2* points, int count);
  void AddEdge(Vector2 a, Vector2 b);

 private:
  Vector2 Map(Vector2 local) const;
  void Create(const b2Shape& shape);

  b2Body* body_;
  Placement2D placement_;
  Collider2D& collider_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace eng
