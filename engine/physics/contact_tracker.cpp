/*
 * Compares the pairs touching now with those of the previous capture and calls enter and exit
 * hooks for the differences. Capture fills now_ from Box2D's contact list, brings touching_ up to
 * date and buffers events, which Deliver sends later. touching_ is the state they share: delivery
 * marks in it which sides have had their enter, and Capture and DropCollider read those marks to
 * decide whether an exit is due.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

using physics_detail::ColliderOf;
using physics_detail::FromB2;
using physics_detail::RigidbodyOf;

namespace {

Vector2 VelocityOf(const Ref<Rigidbody2D>& rb) { return rb ? rb->velocity() : Vector2(); }

}  // namespace

ContactTracker::Event ContactTracker::ExitOf(const PairKey& key, Pair pair) {
  // An exit carries the velocities at this moment, whereas an enter carries those from before the
  // step.
  pair.lo.velocity = VelocityOf(pair.lo.body);
  pair.hi.velocity = VelocityOf(pair.hi.body);
  return Event{false, key, std::move(pair), {}};
}

void ContactTracker::Capture(b2World& world, const std::vector<Rigidbody2D*>& bodies) {
  for (Rigidbody2D* rb : bodies) rb->contacts_.clear();
  now_.clear();
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // A contact its collider left out of this step is not reported either.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb) continue;
    Rigidbody2D* ra = RigidbodyOf(fa->GetBody());
    Rigidbody2D* rb = RigidbodyOf(fb->GetBody());
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    // Either collider may be fixture A, so the pair is keyed by ascending instance id and both
    // orders reach the same entry.
    const bool aIsLo = ca->GetInstanceID() < cb->GetInstanceID();
    const PairKey key = aIsLo ? PairKey{ca->GetInstanceID(), cb->GetInstanceID()}
                              : PairKey{cb->GetInstanceID(), ca->GetInstanceID()};
    // Colliders with several fixtures can have several contacts; they share one Touch, and their
    // points add up in it.
    auto [it, inserted] = now_.try_emplace(key);
    Touch& touch = it->second;
    if (inserted) {
      touch.lo = aIsLo ? ca : cb;
      touch.hi = aIsLo ? cb : ca;
      touch.loBody = aIsLo ? ra : rb;
      touch.hiBody = aIsLo ? rb : ra;
      touch.trigger = trigger;
    }
    // For a trigger it is enough that the pair touches: no points go to the event or to the
    // bodies' snapshots.
    if (trigger) continue;
    const int count = contact->GetManifold()->pointCount;
    if (count == 0) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vector2 normal = FromB2(manifold.normal);  // from A toward B
    for (int i = 0; i < count; ++i) {
      const Vector2 point = FromB2(manifold.points[i]);
      const float separation = manifold.separations[i];
      if (ra) ra->contacts_.push_back(ContactPoint2D{point, -normal, separation, cb, ca, rb, ra});
      if (rb) rb->contacts_.push_back(ContactPoint2D{point, normal, separation, ca, cb, ra, rb});
      // Stored once, toward lo; MakeCollision flips it for hi. If A has id 5 and B id 9, A is lo,
      // and a normal of (1, 0) is stored as (-1, 0).
      touch.points.push_back(Point{point, aIsLo ? -normal : normal, separation});
    }
  }

  // Exits: pairs that stopped touching (or changed between trigger and solid).
  for (auto it = touching_.begin(); it != touching_.end();) {
    auto found = now_.find(it->first);
    // A pair that changed between trigger and solid is erased here and found missing by the loop
    // below, so it exits as the old kind and enters as the new one in the same capture.
    if (found != now_.end() && found->second.trigger == it->second.trigger) {
      ++it;
      continue;
    }
    // A pair whose enter was never delivered to either side goes without an exit.
    if (it->second.entered()) events_.push_back(ExitOf(it->first, std::move(it->second)));
    it = touching_.erase(it);
  }
  // Enters: pairs touching now that were not before.
  for (auto& [key, touch] : now_) {
    if (touching_.count(key)) continue;
    Pair pair;
    pair.lo = Side{Ref<Collider2D>(touch.lo), Ref<Rigidbody2D>(touch.loBody),
                   touch.loBody ? touch.loBody->preStepVelocity_ : Vector2()};
    pair.hi = Side{Ref<Collider2D>(touch.hi), Ref<Rigidbody2D>(touch.hiBody),
                   touch.hiBody ? touch.hiBody->preStepVelocity_ : Vector2()};
    pair.trigger = touch.trigger;
    // This copy starts with both entered flags false. DeliverEvent sets them here, not in the
    // event's own pair, so the copy must be made before the move below.
    touching_.emplace(key, pair);
    events_.push_back(Event{true, key, std::move(pair), std::move(touch.points)});
  }
  // Exits before enters, then by collider identity, so the order does not depend on hashing.
  std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
    return std::tie(a.enter, a.key.lo, a.key.hi) < std::tie(b.enter, b.key.lo, b.key.hi);
  });
}

void ContactTracker::Deliver() {
  std::vector<Event> events;
  // The buffer is emptied before any hook runs, so the loop walks a local list that hooks cannot
  // alter, and no event is delivered twice.
  events.swap(events_);
  for (const Event& event : events) DeliverEvent(event);
}

void ContactTracker::DeliverEvent(const Event& event) {
  if (!event.enter) {
    DeliverSide(event, true);
    DeliverSide(event, false);
    return;
  }
  // Each side is marked before its hooks run, and only while the pair still stands: a hook may disable or destroy
  // either collider, which ends the pair and calls the exits of the sides already entered.
  for (bool toLo : {true, false}) {
    // Looked up again for each side, because the hooks of the first may have erased the entry. If
    // the pair is dropped during lo's hooks, hi gets neither enter nor exit.
    auto it = touching_.find(event.key);
    if (it == touching_.end() || it->second.trigger != event.pair.trigger) return;
    bool& entered = toLo ? it->second.enteredLo : it->second.enteredHi;
    if (entered) continue;
    entered = true;
    DeliverSide(event, toLo);
  }
}

Collision2D ContactTracker::MakeCollision(const Pair& pair, const std::vector<Point>& points, bool forLo) {
  const Side& self = forLo ? pair.lo : pair.hi;
  const Side& other = forLo ? pair.hi : pair.lo;
  Collision2D collision;
  collision.collider = other.collider.get();
  collision.otherCollider = self.collider.get();
  collision.rigidbody = other.body.get();
  collision.otherRigidbody = self.body.get();
  // If the other body moves at (3, 0) and the receiver's at (1, 0), this is (2, 0). A side without
  // a body counts as standing still.
  collision.relativeVelocity = other.velocity - self.velocity;
  collision.contacts.reserve(points.size());
  for (const Point& p : points) {
    collision.contacts.push_back(ContactPoint2D{p.point, forLo ? p.normalTowardLo : -p.normalTowardLo, p.separation,
                                                collision.collider, collision.otherCollider, collision.rigidbody,
                                                collision.otherRigidbody});
  }
  return collision;
}

void ContactTracker::DeliverSide(const Event& event, bool toLo) {
  const Side& self = toLo ? event.pair.lo : event.pair.hi;
  const Side& other = toLo ? event.pair.hi : event.pair.lo;
  // An exit goes only to a side that had its enter, as recorded when the pair ended.
  if (!event.enter && !(toLo ? event.pair.enteredLo : event.pair.enteredHi)) return;
  Collider2D* me = self.collider.get();
  Collider2D* them = other.collider.get();
  if (!me || !them) return;
  const bool trigger = event.pair.trigger;
  Collision2D collision;
  if (!trigger) collision = MakeCollision(event.pair, event.points, toLo);

  GameObject* targets[2] = {me->gameObject(), nullptr};
  // The body's object hears of the contact too, unless it is the collider's own object, which
  // would then be called twice.
  if (Rigidbody2D* body = self.body.get(); body && body->gameObject() != me->gameObject()) {
    targets[1] = body->gameObject();
  }
  for (GameObject* target : targets) {
    if (!target || !target->activeInHierarchy()) continue;
    // A hook may add, remove or destroy components, or destroy either collider.
    std::vector<Ref<Component>> components;
    components.reserve(target->components().size());
    // The hooks run from a copy of weak references, so changes to the component list cannot upset
    // the loop, and a component destroyed meanwhile reads as null and is skipped.
    for (const auto& c : target->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      Component* component = ref.get();
      if (!component) continue;
      // Checked before each hook, because the arguments hold raw pointers to the colliders.
      if (!self.collider || !other.collider) return;
      World::Guarded([&] {
        if (trigger) {
          event.enter ? component->OnTriggerEnter2D(them) : component->OnTriggerExit2D(them);
        } else {
          event.enter ? component->OnCollisionEnter2D(collision) : component->OnCollisionExit2D(collision);
        }
      });
    }
  }
}

void ContactTracker::DropCollider(Collider2D& collider, bool deliver) {
  const std::uint64_t id = collider.GetInstanceID();
  // Exits are gathered first and delivered once the walk is over, since a hook may change
  // touching_ and invalidate the iterator.
  std::vector<Event> exits;
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first.lo != id && it->first.hi != id) {
      ++it;
      continue;
    }
    if (deliver && it->second.entered()) exits.push_back(ExitOf(it->first, std::move(it->second)));
    it = touching_.erase(it);
  }
  if (exits.empty()) return;
  // Sorted by ids because the map's order depends on hashing.
  std::sort(exits.begin(), exits.end(),
            [](const Event& a, const Event& b) { return std::tie(a.key.lo, a.key.hi) < std::tie(b.key.lo, b.key.hi); });
  for (const Event& event : exits) DeliverEvent(event);
}

}  // namespace eng
