#pragma once
// Contact state per collider pair. After each step the touching pairs are read from Box2D and compared with the
// previous step's, so a pair enters when its first fixture pair starts touching and exits when its last stops, and
// a rebuilt collider (new fixtures, same collider) makes no false exit and enter. Events are buffered during the
// step and delivered after it.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object.h"
#include "engine/physics/collision2d.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

class ContactTracker {
 public:
  // Reads the touching contacts, refreshes the bodies' contact snapshots and buffers the enter and exit events.
  void Capture(b2World& world, const std::vector<Rigidbody2D*>& bodies);
  // Calls the buffered events' hooks.
  void Deliver();
  // Forgets every pair of the collider; with deliver, the exits are called now (on the sides that had the enter).
  void DropCollider(Collider2D& collider, bool deliver);

 private:
  struct PairKey {
    std::uint64_t lo;
    std::uint64_t hi;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const { return std::hash<std::uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
  };
  struct Side {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> body;
    Vector2 velocity;
  };
  struct Pair {
    Side lo, hi;
    bool trigger = false;
    // Whose enter hooks have been called; only they get the exit.
    bool enteredLo = false;
    bool enteredHi = false;
    bool entered() const { return enteredLo || enteredHi; }
  };
  struct Point {
    Vector2 point;
    Vector2 normalTowardLo;
    float separation;
  };
  // One touching pair as seen in the latest step (raw pointers are valid only during Capture).
  struct Touch {
    Collider2D* lo;
    Collider2D* hi;
    Rigidbody2D* loBody;
    Rigidbody2D* hiBody;
    bool trigger;
    std::vector<Point> points;
  };
  struct Event {
    bool enter;
    PairKey key;
    Pair pair;
    std::vector<Point> points;
  };

  static Event ExitOf(const PairKey& key, Pair pair);
  static Collision2D MakeCollision(const Pair& pair, const std::vector<Point>& points, bool forLo);
  void DeliverEvent(const Event& event);
  static void DeliverSide(const Event& event, bool toLo);

  std::unordered_map<PairKey, Pair, PairKeyHash> touching_;
  std::unordered_map<PairKey, Touch, PairKeyHash> now_;  // scratch, reused between steps
  std::vector<Event> events_;
};

}  // namespace eng
