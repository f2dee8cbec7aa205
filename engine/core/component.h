#pragma once
// Components live on a GameObject; the World calls their hooks in the frame's fixed order.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_handle.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;
class World;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  const std::string& name() const override;
  void SetName(std::string name) override;

  // Whether the hooks of this component run: its object is active in the hierarchy and, for behaviours, it is
  // enabled.
  virtual bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  bool started() const { return started_; }

  // 2D contact callbacks, delivered by the physics service after each physics step to the components of the
  // collider's object (and of the body's object when the body sits elsewhere).
  virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not run since
  bool destroyScheduled_ = false;
  bool destroying_ = false;
  bool pendingStart_ = false;  // queued for the next start stage
};

// A component that can be switched on and off, and can host engine routines.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const override;

  // Runs the routine's first step now; later steps run one per frame in the routine stage, from the next frame on.
  // Routines keep running while the behaviour is disabled; they stop when its object leaves the active hierarchy or
  // the behaviour is destroyed. Returns an empty handle (and logs an error) when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(RoutinePtr routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 private:
  friend class World;
  bool enabled_ = true;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace eng
