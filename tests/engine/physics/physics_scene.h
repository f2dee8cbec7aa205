/*
 * Builds named objects at a position, with colliders and bodies as needed, and logs contact
 * callbacks as strings that tests can count or compare in order. Both box helpers start from
 * MakeObject and return the component a test goes on to use. The four callbacks of the recorder
 * all end in Note, which appends the entry and then runs the optional hook.
 */
#pragma once
// Scene building and contact recording shared by the physics tests.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace physics_test {

// Every contact callback as "Kind:otherObjectName", plus the collisions as delivered.
class ContactRecorder : public eng::Behaviour {
 public:
  std::vector<std::string> events;
  // Trigger callbacks add nothing here, so an index into events need not match one into this list.
  std::vector<eng::Collision2D> collisions;
  std::function<void(const std::string& kind)> onEvent;

  int Count(const std::string& kind) const {
    // Searching backwards from position 0 can match only at the start, and the colon makes the
    // whole kind match: "CollisionEnter" counts "CollisionEnter:box".
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
      return e.rfind(kind + ":", 0) == 0;
    }));
  }

  void OnTriggerEnter2D(eng::Collider2D* other) override { Note("TriggerEnter", other); }
  void OnTriggerExit2D(eng::Collider2D* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const eng::Collision2D& c) override {
    // Stored before Note runs, so an onEvent hook can already read this collision from the back of
    // the list.
    collisions.push_back(c);
    Note("CollisionEnter", c.collider);
  }
  void OnCollisionExit2D(const eng::Collision2D& c) override {
    collisions.push_back(c);
    Note("CollisionExit", c.collider);
  }

 private:
  void Note(const std::string& kind, eng::Collider2D* other) {
    events.push_back(kind + ":" + (other ? other->name() : std::string("null")));
    // Runs inside the physics callback, with the new entry already in events.
    if (onEvent) onEvent(kind);
  }
};

inline eng::GameObject* MakeObject(const std::string& name, eng::Vector2 position) {
  eng::GameObject* go = eng::GameObject::Create(name);
  go->transform()->SetPosition(position);
  return go;
}

// A static box (no body).
inline eng::BoxCollider2D* MakeStaticBox(const std::string& name, eng::Vector2 position, eng::Vector2 size) {
  auto* box = MakeObject(name, position)->AddComponent<eng::BoxCollider2D>();
  box->SetSize(size);
  return box;
}

// A dynamic body with a box collider on the same object.
inline eng::Rigidbody2D* MakeDynamicBox(const std::string& name, eng::Vector2 position, eng::Vector2 size) {
  eng::GameObject* go = MakeObject(name, position);
  auto* rb = go->AddComponent<eng::Rigidbody2D>();
  go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
  return rb;
}

}  // namespace physics_test
