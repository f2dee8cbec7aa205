/*
 * Keeps a short memory of the body's contacts and derives the direction sums, the average normal
 * and the direction events from it. Each CheckContact reads the contacts, refreshes or adds
 * entries, ages them all, rebuilds the sums from what is left and then raises events for the
 * change since the update before. The direction queries answer from those sums, so they do not
 * change between two updates. Collision starts and ends go straight to the event bus and bypass
 * the memory.
 */
#include "player/player_detecter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/event/event_manager.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "engine/physics/rigidbody2d.h"
#include "player/contact_detecter_event.h"
#include "player/player_controller.h"
#include "util/extensions.h"

using EventManageNs::EventManager;

namespace {

constexpr ContactDir kDirOrder[] = {ContactDir::Up, ContactDir::Down, ContactDir::Left, ContactDir::Right};
// Extensions::IsClose reads a negative tolerance as "at most the smallest positive float".
constexpr float kExactTolerance = -1.0f;

std::size_t Index(ContactDir dir) { return static_cast<std::size_t>(dir); }

}  // namespace

void PlayerDetecter::CheckContact() {
  averageNormal_ = eng::Vector2::zero();
  // Taken before the clear: afterwards the flags would all be false and a standing contact would
  // raise enter again on each update.
  const DirFlags previous = Flags();
  dirAverages_.clear();

  const int count = PlayerCTRL->RB()->GetContacts(m_cachePoints.data(), kContactCapacity);
  // A configured direction gets an entry even without hits, so that HasDir answers false for it
  // instead of throwing.
  for (const ContactDirConfig& config : dirConfigs) dirAverages_[config.Dir] = {eng::Vector2::zero(), 0};

  for (int i = 0; i < count; ++i) {
    const eng::ContactPoint2D& contact = m_cachePoints[static_cast<std::size_t>(i)];
    if (IsInLayerMask(contact.collider->gameObject(), ignoreLayer)) continue;
    Remember(contact);
  }

  // Backwards, so that removing an expired entry leaves the ones still to visit in place.
  for (std::size_t i = calculateData_.size(); i-- > 0;) {
    // Ages entries refreshed just above too: a contact last seen now goes from 5 to 4, then to 3,
    // 2, 1 and 0 over the next four updates; the fifth takes it to -1 and drops it.
    if (--calculateData_[i].Energy < 0) calculateData_.erase(calculateData_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  for (const CalculateContactPointData& entry : calculateData_) {
    averageNormal_ += entry.Normal;
    for (const ContactDirConfig& config : dirConfigs) {
      if (!IsVectorBetween(entry.Normal, config.v1, config.v2)) continue;
      auto& [sum, hits] = dirAverages_[config.Dir];
      sum += entry.Normal;
      ++hits;
    }
  }
  // Opposite normals such as (1, 0) and (-1, 0) sum to zero, as does an empty memory; the
  // threshold avoids dividing by that zero length.
  averageNormal_ = averageNormal_.magnitude() > 0.00001f ? averageNormal_ / averageNormal_.magnitude()
                                                          : eng::Vector2::zero();

  RaiseDirectionEvents(previous, Flags());
}

void PlayerDetecter::Remember(const eng::ContactPoint2D& contact) {
  const eng::Vector3 point = transform()->InverseTransformPoint(eng::Vector3(contact.point.x, contact.point.y, 0.0f));
  for (CalculateContactPointData& entry : calculateData_) {
    // The match is practically exact: a shifted point or normal becomes a new entry while the old
    // one ages out, so one sliding contact can weigh several times in the averages.
    if (GameLib::Extensions::IsClose(entry.ContactPoint, point, kExactTolerance) &&
        GameLib::Extensions::IsClose(entry.Normal, contact.normal, kExactTolerance) &&
        entry.Collider.get() == contact.collider) {
      entry.Recharge();
      return;
    }
  }
  calculateData_.emplace_back(point, contact.normal, contact.collider);
}

void PlayerDetecter::RaiseDirectionEvents(const DirFlags& previous, const DirFlags& current) {
  for (ContactDir dir : kDirOrder) {
    const bool was = previous[Index(dir)];
    const bool is = current[Index(dir)];
    if (!was && is) {
      EventManager::TriggerEvent(this, ContactDetecterEvent::OnDetecterEnter, dir);
      // Enter is followed by a stay in the same update; the update that raises exit raises no stay
      // for that direction.
      EventManager::TriggerEvent(this, ContactDetecterEvent::OnDetercerStay, dir);
    } else if (was && !is) {
      EventManager::TriggerEvent(this, ContactDetecterEvent::OnDetercerExit, dir);
    } else if (was && is) {
      EventManager::TriggerEvent(this, ContactDetecterEvent::OnDetercerStay, dir);
    }
  }
}

PlayerDetecter::DirFlags PlayerDetecter::Flags() const {
  DirFlags flags{};
  for (const auto& [dir, average] : dirAverages_) {
    if (average.second > 0) flags[Index(dir)] = true;
  }
  return flags;
}

eng::Vector2 PlayerDetecter::FootPos() const {
  const eng::Vector3 position = transform()->position();
  return {position.x, position.y - m_collider->radius()};
}

bool PlayerDetecter::HasDir(ContactDir dir) const {
  const auto found = dirAverages_.find(dir);
  if (found == dirAverages_.end()) {
    throw std::out_of_range(
        fmt::format("The contact sensor '{}' has no sector for the direction {}", name(), eng::EnumName(dir)));
  }
  return found->second.second > 0;
}

eng::Vector2 PlayerDetecter::GetContactDir(ContactDir dir) const {
  const auto found = dirAverages_.find(dir);
  if (found == dirAverages_.end() || found->second.second <= 0) return eng::Vector2::zero();
  return found->second.first / static_cast<float>(found->second.second);
}

bool PlayerDetecter::HasHorizontalForce() const { return eng::Mathf::Abs(averageNormal_.x) > eng::Mathf::Epsilon; }

// With v1 (1, 1), v2 (-1, 1) and a (0, 1) the products are 1 * 2 and -1 * -2, both positive, so a
// is inside. A vector along v1 or v2 gives 0 and is outside; parallel or opposite v1 and v2
// enclose nothing.
bool PlayerDetecter::IsVectorBetween(eng::Vector2 a, eng::Vector2 v1, eng::Vector2 v2) {
  // a on the same side of v1 as v2, then a on the same side of v2 as v1.
  if (!((a.y * v1.x - a.x * v1.y) * CrossProduct(v1, v2) > 0.0f)) return false;
  return (a.y * v2.x - a.x * v2.y) * CrossProduct(v2, v1) > 0.0f;
}

bool PlayerDetecter::IsInLayerMask(const eng::GameObject* obj, eng::LayerMask mask) const {
  // Keeps the shift within 0 to 31. Layer 3 against mask 8 gives 8 >> 3 = 1, a hit.
  const unsigned bit = static_cast<unsigned>(obj->layer()) & 31u;
  return ((static_cast<unsigned>(mask.value) >> bit) & 1u) != 0;
}

void PlayerDetecter::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (IsInLayerMask(collision.gameObject(), ignoreLayer)) return;
  EventManager::TriggerEvent(this, ContactDetecterEvent::OnContactEnter, collision);
}

void PlayerDetecter::OnCollisionExit2D(const eng::Collision2D& collision) {
  if (IsInLayerMask(collision.gameObject(), ignoreLayer)) return;
  EventManager::TriggerEvent(this, ContactDetecterEvent::OnContactExit, collision);
}
