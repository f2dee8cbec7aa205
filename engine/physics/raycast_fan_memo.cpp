// The last few fans cast as one (a light's own and those its mirrors send on), each kept with what it hit, so that
// the same fan cast again (a light held still) is answered without testing what did not change. A ray's hits depend
// only on the fixtures whose boxes its segment meets and on whether their colliders count, so a ray whose segment
// meets none of the boxes where fixtures that count were made or moved since is given the hits it had; the others
// are brought up to date. A fixture destroyed near a memo's rays (or of a collider it knows), a gathering anew, or a
// collider that stopped or started counting ends that memo.
#include <algorithm>
#include "engine/core/math/same_bits.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/raycast_query.h"

namespace eng {

using physics_detail::ColliderOf;

namespace {

// More changed boxes than this, and the fan is cast anew: testing every ray against them would cost as much.
constexpr std::size_t kMostChanges = 16;

}  // namespace

RaycastQuery::FanMemo* RaycastQuery::FindFan(Vector2 centre, std::span<const FanRay> rays, int layerMask) {
  const auto same = [&](const FanMemo& memo) {
    if (!memo.valid || memo.layerMask != layerMask || !SameBits(memo.centre, centre) ||
        memo.rays.size() != rays.size()) {
      return false;
    }
    for (std::size_t i = 0; i < rays.size(); ++i) {
      const FanMemo::Asked& asked = memo.rays[i];
      const FanRay& ray = rays[i];
      if (!SameBits(asked.origin, ray.origin) || !SameBits(asked.direction, ray.direction) ||
          !SameBits(asked.length, ray.length) || !SameBits(asked.askedDistance, ray.askedDistance) ||
          asked.capacity != ray.capacity) {
        return false;
      }
    }
    return true;
  };
  const auto found = std::find_if(fanMemos_.begin(), fanMemos_.end(), same);
  return found == fanMemos_.end() ? nullptr : &*found;
}

bool RaycastQuery::ReplayFan(FanMemo& memo, const b2World& world, std::uint64_t revision,
                             std::span<const FanRay> rays) {
  // With the memo standing and no gathering since, every collider of its verdicts is still there to be asked.
  if (!memo.valid || !GatherForFan(world, revision, memo.centre, memo.bounds, memo.reach) ||
      candidates_.version() != memo.candidates) {
    return false;
  }
  for (const auto& [collider, counted] : memo.verdicts) {
    if (Counts(*collider, memo.layerMask) != counted) return false;
  }
  // A ray that meets a changed box and had fewer hits than it has room for knew every collider along it: only the
  // changed ones are tested again. One that was full may have left out a hit the changes bring back in: it is cast
  // again, with the others like it, as a fan of their own.
  fanChanged_.clear();
  if (!memo.changes.empty()) {
    for (const RayCandidates::Candidate& candidate : candidates_.all()) {
      if (memo.Changed(ColliderOf(candidate.fixture))) fanChanged_.push_back(&candidate);
    }
  }
  verdicts_.clear();
  layerMask_ = memo.layerMask;
  fanAgain_.clear();
  for (std::size_t i = 0; i < rays.size() && !memo.changes.empty(); ++i) {
    const FanRay& ray = rays[i];
    const std::pair<b2Vec2, b2Vec2> segment = Segment(ray.origin, ray.direction, ray.length);
    const bool changed = std::any_of(memo.changes.begin(), memo.changes.end(), [&segment](const b2AABB& box) {
      float enter = 0.0f;
      return RayCandidates::Meets(box, segment.first, segment.second, enter);
    });
    if (!changed) continue;
    RaycastHit2D* kept = memo.hits.data() + memo.offsets[i];
    if (memo.counts[i] < ray.capacity) {
      UpdateKeptRay(memo, ray, kept, memo.counts[i]);
      continue;
    }
    fanAgain_.push_back(ray);
    fanAgain_.back().results = kept;
    fanAgain_.back().count = &memo.counts[i];
  }
  memo.changes.clear();
  memo.changed.clear();
  if (!CastFan(world, revision, memo.centre, fanAgain_, memo.layerMask)) {
    memo.valid = false;
    return false;
  }
  for (std::size_t i = 0; i < rays.size(); ++i) {
    const RaycastHit2D* kept = memo.hits.data() + memo.offsets[i];
    std::copy(kept, kept + memo.counts[i], rays[i].results);
    *rays[i].count = memo.counts[i];
  }
  memo.used = ++fanUses_;
  return true;
}

void RaycastQuery::UpdateKeptRay(const FanMemo& memo, const FanRay& ray, RaycastHit2D* kept, int& count) {
  hits_.clear();
  for (int h = 0; h < count; ++h) {
    const RaycastHit2D& hit = kept[h];
    if (memo.Changed(hit.collider)) continue;
    hits_.push_back({hit.collider, hit.rigidbody, hit.distance, hit.distance / ray.length, hit.point, hit.normal});
  }
  // As the fan tests them: the starts first, then each candidate in order.
  const auto [from, to] = Segment(ray.origin, ray.direction, ray.length);
  RecordStartInside(hits_, fanChanged_, from, ray.origin, ray.direction, ray.length);
  if ((to - from).LengthSquared() > 0.0f) {
    for (const RayCandidates::Candidate* candidate : fanChanged_) {
      Collider2D* collider = nullptr;
      float enter = 0.0f;
      if (Accepts(candidate->fixture, collider) && RayCandidates::Meets(candidate->box, from, to, enter)) {
        TestCrossing(hits_, *candidate, collider, enter, from, to, ray.length);
      }
    }
  }
  count = Emit(hits_, ray.askedDistance, kept, ray.capacity);
}

void RaycastQuery::KeepFan(Vector2 centre, std::span<const FanRay> rays, int layerMask) {
  FanMemo& memo = *std::min_element(fanMemos_.begin(), fanMemos_.end(), [](const FanMemo& a, const FanMemo& b) {
    return a.valid != b.valid ? !a.valid : a.used < b.used;
  });
  memo.valid = true;
  memo.used = ++fanUses_;
  memo.candidates = candidates_.version();
  memo.centre = centre;
  memo.layerMask = layerMask;
  memo.bounds = fanBounds_;
  memo.reach = fanReach_;
  memo.rays.clear();
  memo.counts.clear();
  memo.offsets.clear();
  memo.changes.clear();
  memo.changed.clear();
  std::size_t size = 0;
  for (const FanRay& ray : rays) {
    memo.rays.push_back({ray.origin, ray.direction, ray.length, ray.askedDistance, ray.capacity});
    memo.counts.push_back(*ray.count);
    memo.offsets.push_back(size);
    size += static_cast<std::size_t>(ray.capacity);
  }
  memo.hits.resize(size);
  for (std::size_t i = 0; i < rays.size(); ++i) {
    std::copy(rays[i].results, rays[i].results + *rays[i].count, memo.hits.data() + memo.offsets[i]);
  }
  memo.verdicts.assign(verdicts_.begin(), verdicts_.end());
}

bool RaycastQuery::FanMemo::Knows(const Collider2D* collider) const {
  return std::any_of(verdicts.begin(), verdicts.end(), [collider](const auto& v) { return v.first == collider; });
}

bool RaycastQuery::FanMemo::Changed(const Collider2D* collider) const {
  return std::find(changed.begin(), changed.end(), collider) != changed.end();
}

void RaycastQuery::TouchFan(FanMemo& memo, const b2Fixture& fixture, const b2AABB& box) {
  if (!memo.valid || !b2TestOverlap(box, memo.bounds)) return;
  const Collider2D* collider = ColliderOf(&fixture);
  if (!collider || memo.changes.size() >= kMostChanges) {
    memo.valid = false;
    return;
  }
  // Known from here on, so that its starting or stopping to count is seen.
  const bool counts = Counts(*collider, memo.layerMask);
  if (!memo.Knows(collider)) memo.verdicts.emplace_back(collider, counts);
  if (!counts) return;
  memo.changes.push_back(box);
  if (!memo.Changed(collider)) memo.changed.push_back(collider);
}

void RaycastQuery::Made(const b2Fixture& fixture) {
  candidates_.Add(fixture);
  for (FanMemo& memo : fanMemos_) {
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
      TouchFan(memo, fixture, fixture.GetAABB(child));
    }
  }
}

void RaycastQuery::Destroying(const b2Fixture& fixture) {
  candidates_.Remove(fixture);
  const Collider2D* collider = ColliderOf(&fixture);
  for (FanMemo& memo : fanMemos_) {
    if (!memo.valid) continue;
    // Its collider may be going with it: one the verdicts hold must not be asked again, and a hit kept on it must
    // not be handed out.
    bool near = memo.Knows(collider);
    for (int child = 0; child < fixture.GetShape()->GetChildCount() && !near; ++child) {
      near = b2TestOverlap(fixture.GetAABB(child), memo.bounds);
    }
    if (near) memo.valid = false;
  }
}

void RaycastQuery::Moved(const b2Fixture& fixture, const b2Transform& before) {
  candidates_.Moved(fixture);
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    b2AABB was;
    fixture.GetShape()->ComputeAABB(&was, before, child);
    for (FanMemo& memo : fanMemos_) {
      TouchFan(memo, fixture, was);
      TouchFan(memo, fixture, fixture.GetAABB(child));
    }
  }
}

}  // namespace eng
