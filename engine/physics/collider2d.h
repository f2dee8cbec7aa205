#pragma once
// Base of the 2D colliders. A collider's fixtures sit on the nearest Rigidbody2D up the hierarchy, or on a static
// body of its own when there is none. Fixtures exist only while the collider is enabled; they are (re)built at the
// next sync (the start of a physics step, or the next query) after a shape or placement change.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/bounds.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/shape_sink.h"

class b2Body;
class b2Contact;
class b2Fixture;

namespace eng {

class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The collider's own material, or none: then it takes its body's (Rigidbody2D::SetSharedMaterial), or the
  // default material when the body has none either.
  const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  // Applies to the existing contacts too. None makes the collider take its body's again.
  void SetSharedMaterial(const std::optional<PhysicsMaterial2D>& material);
  // The material its fixtures use: its own, else that of the body they sit on, else the default.
  PhysicsMaterial2D effectiveMaterial() const;

  // The nearest Rigidbody2D with a body, from this object up.
  Rigidbody2D* attachedRigidbody() const;

  // World-space box around the fixtures; an empty box at the transform when there are none.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 point) const;

  // The fixtures are rebuilt at the next sync. Colliders whose shape comes from another component (a tile map) are
  // told through this.
  void MarkShapeDirty();

  int fixtureCount() const { return static_cast<int>(fixtures_.size()); }

 protected:
  // The fields every collider has in scene files; concrete colliders call it from their Visit.
  template <class V>
  void VisitCollider(V& v) {
    v("isTrigger", isTrigger_);
    v("offset", offset_);
    v("sharedMaterial", material_);
  }

  Collider2D() = default;

  // Emits the collider's shapes in local space (before the offset).
  virtual void BuildShapes(ShapeSink& sink) = 0;
  virtual void OnFixturesBuilt() {}
  // A shape change that leaves the placement as it was may swap only the fixtures that changed. False when the
  // collider cannot; then all its fixtures are rebuilt.
  virtual bool PatchShapes(FixturePatch&) { return false; }
  // Every fixture of the collider is gone (rebuild, disable, another body, the world's end).
  virtual void OnFixturesDestroyed() {}
  // Called after the collider has been enabled or disabled.
  virtual void OnActivityChanged() {}
  // Before each solid contact of one of its fixtures is solved. It may move the contact's manifold; false leaves
  // the contact out for this step, from the solver and from the contacts reported.
  virtual bool AcceptsContact(b2Contact&, const b2Fixture& /*own*/) { return true; }

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld2D;
  friend class Rigidbody2D;
  friend class ShapeSink;

  void ForgetFixtures();
  // Puts the effective material on the fixtures and lets their touching contacts mix it again.
  void ApplyMaterial();

  bool isTrigger_ = false;
  Vector2 offset_;
  std::optional<PhysicsMaterial2D> material_;

  PhysicsWorld2D* world_ = nullptr;    // set while registered (enabled)
  std::size_t registryIndex_ = 0;
  Rigidbody2D* attached_ = nullptr;    // body owner when the fixtures sit on a Rigidbody2D
  b2Body* ownBody_ = nullptr;          // static body of its own otherwise
  std::vector<b2Fixture*> fixtures_;
  Placement2D placement_;              // of the built fixtures
  std::uint64_t seenVersion_ = 0;      // transform placement last synced
  std::uint64_t seenTopology_ = 0;     // body set last resolved against
  bool shapeDirty_ = true;
  bool queued_ = false;
  bool placementErrorLogged_ = false;
};

}  // namespace eng
