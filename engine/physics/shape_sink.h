#pragma once
// Turns a collider's shapes, given in its transform's local space, into fixtures on the body that carries it.
// Shapes that are not finite or too small for Box2D are skipped (Box2D would assert on them).
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/physics/physics_material2d.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Collider2D;

// Told of each fixture a sink makes, after it is made, and each one a patch or the physics world destroys, before it
// goes: what the world's queries keep about the places they are in.
class FixtureWatcher {
 public:
  virtual void Made(const b2Fixture& fixture) = 0;
  virtual void Destroying(const b2Fixture& fixture) = 0;

 protected:
  ~FixtureWatcher() = default;
};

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
  ShapeSink(b2Body* body, const Placement2D& placement, Collider2D& collider, std::vector<b2Fixture*>& out,
            FixtureWatcher* watcher = nullptr);

  // All points are in the collider's local space; the collider's offset is added here.
  void AddCircle(Vector2 center, float radius);
  void AddBox(Vector2 center, Vector2 size);
  // A convex polygon of at most 8 points. Returns the fixture made, or null when the polygon was skipped.
  b2Fixture* AddPolygon(const Vector2* points, int count);
  void AddEdge(Vector2 a, Vector2 b);

 private:
  Vector2 Map(Vector2 local) const;
  b2Fixture* Create(const b2Shape& shape);

  b2Body* body_;
  Placement2D placement_;
  Collider2D& collider_;
  PhysicsMaterial2D material_;  // the collider's effective one, read once for all its fixtures
  std::vector<b2Fixture*>& out_;
  FixtureWatcher* watcher_;
};

// Swaps some of a collider's fixtures for new ones and leaves the rest where they are. Fixtures are destroyed
// before new ones are made, since Box2D may hand a destroyed fixture's memory to the next one.
class FixturePatch {
 public:
  FixturePatch(b2Body* body, const Placement2D& placement, Collider2D& collider, std::vector<b2Fixture*>& fixtures,
               FixtureWatcher* watcher = nullptr);

  // Destroys fixtures the collider made earlier and drops them from its list.
  void Destroy(const std::vector<b2Fixture*>& doomed);
  // Adds to the collider's list, at the placement its other fixtures have.
  ShapeSink& sink() { return sink_; }

 private:
  b2Body* body_;
  std::vector<b2Fixture*>& fixtures_;
  FixtureWatcher* watcher_;
  ShapeSink sink_;
};

}  // namespace eng
