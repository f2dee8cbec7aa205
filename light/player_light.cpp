#include "light/player_light.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math/same_bits.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "light/light_cast_scratch.h"
#include "light/polygon_manager.h"
#include "light/polygon_util.h"
#include "util/game_util.h"

using eng::Vector2;
using GameLib::GameUtil;

void PlayerLight::SetDir(Vector2 dir, bool right) {
  lightDir = dir.normalized();
  aimRight = right;
}

void PlayerLight::RotateDir(float angle) {
  const bool up = angle > 0.0f;
  lightDir = GameUtil::RotateVector(lightDir, up ? Vector2::up() : Vector2::down(), std::abs(angle), aimRight != up);
}

// The manager holds the light weakly: a light destroyed while registered (its level released with the light on) is
// dropped at the next pass as an unregister would drop it, its group marked dirty, so its last fan cuts nothing more.
void PlayerLight::Enable() { PolygonNs::PolygonManager::Instance()->RegistPolygonData(key, this); }

void PlayerLight::Enable(Vector2 dir, bool right) {
  SetDir(dir, right);
  Enable();
}

void PlayerLight::Disable() {
  SetDrop(false);
  PolygonNs::PolygonManager::Instance()->UnregistPolygonData(key, this);
}

void PlayerLight::SetDrop(bool drop) {
  droped = drop;
  if (drop) {
    transform()->SetParent(nullptr, true);
    return;
  }
  eng::Transform* target = traceTarget.get();
  if (!target) {
    eng::Log::ErrorF("{}: no trace target to return to; the light stays where it is", ToString());
    return;
  }
  transform()->SetParent(target, true);
  transform()->SetLocalPosition(eng::Vector3());
}

void PlayerLight::Reposition(eng::Vector3 position, Vector2 dir, bool faceRight) {
  aimRight = faceRight;
  transform()->SetPosition(position);
  lightDir = dir;
}

eng::Transform* PlayerLight::GetTarget() const { return droped ? transform() : traceTarget.get(); }

const eng::PathsD& PlayerLight::GetInputPolygons() {
  GeneratePolygon();
  return basePolygons;
}

void PlayerLight::GeneratePolygon() {
  lines.clear();
  basePolygons.clear();
  const eng::Transform* target = GetTarget();
  if (!target) {
    // The manager polls every frame: say it once, and cast nothing rather than end its pass.
    if (!missingTargetLogged_) eng::Log::ErrorF("{}: no trace target; the light casts nothing", ToString());
    missingTargetLogged_ = true;
    return;
  }
  missingTargetLogged_ = false;

  const Vector2 origin = target->position().xy();
  ShapeFan();
  for (const FanRay& ray : fanRays_) lines.emplace_back(origin + ray.offset, ray.dir, lineLenth);

  LightCastScratch& scratch = LightCastScratch::Shared();
  scratch.Clear();

  int batchStart = 0;
  int batchCount = std::max(rayCount, 0);
  ShootLines(batchStart, batchCount, &origin);
  while (true) {
    int added = 0;
    if (!scratch.queue.empty()) {
      IPlayerLightInteracter* interacter = scratch.queue.front();
      const std::vector<Line>* submitted = interacter->Submit();
      scratch.queue.pop_front();
      scratch.exclude.insert(interacter);
      if (submitted) {
        lines.insert(lines.end(), submitted->begin(), submitted->end());
        added = static_cast<int>(submitted->size());
      }
      interacter->Clear();
    }
    if (added == 0 && scratch.queue.empty()) break;
    batchStart += batchCount;
    batchCount = added;
    ShootLines(batchStart, batchCount);
  }
  // Nothing in the scratch outlives the cast.
  scratch.Clear();
}

namespace {

// Where the lines of the first and last rays of a batch meet behind their starts. A flat mirror sends the rays it
// catches on along lines through the light's image behind it, so its batch is a fan from that point; none when the
// two are parallel or meet ahead.
std::optional<Vector2> CommonOrigin(const Line& first, const Line& last) {
  const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
  const float turn = cross(first.Dir, last.Dir);
  if (!(std::abs(turn) > 1e-6f * first.Dir.magnitude() * last.Dir.magnitude())) return std::nullopt;
  const float along = cross(last.Position - first.Position, last.Dir) / turn;
  if (!(along <= 0.0f)) return std::nullopt;
  return first.Position + first.Dir * along;
}

}  // namespace

void PlayerLight::ShapeFan() {
  const FanShape shape{lightDir, angleRange, rayCount, minDistance};
  // Bit for bit: a shape read again as it was gives the very rays it gave.
  if (fanShape_ && eng::SameBits(shape, *fanShape_)) return;
  fanShape_ = shape;
  fanRays_.clear();
  const Vector2 start = GameUtil::RotateVector(lightDir, -angleRange / 2.0f);
  // A single ray is never cast, so it needs no step.
  const float step = rayCount > 1 ? angleRange / static_cast<float>(rayCount - 1) : 0.0f;
  for (int i = 0; i < rayCount; ++i) {
    const Vector2 dir = GameUtil::RotateVector(start, step * static_cast<float>(i));
    fanRays_.push_back({dir.normalized() * minDistance, dir});
  }
}

void PlayerLight::ShootLines(int start, int count, const Vector2* fanCentre) {
  if (count == 1 || start >= static_cast<int>(lines.size())) return;
  LightCastScratch& scratch = LightCastScratch::Shared();
  const int end = std::min(start + count, static_cast<int>(lines.size()));
  // Every ray is cast before any is handled: handling one changes no collider.
  scratch.rays.clear();
  for (int k = start; k < end; ++k) {
    const Line& ray = lines[static_cast<std::size_t>(k)];
    scratch.rays.push_back({ray.Position, ray.Dir, ray.Distance});
  }
  scratch.hits.resize(scratch.rays.size() * kHitCapacity);
  scratch.counts.resize(scratch.rays.size());
  // The physics layer checks that the rays are a fan from the centre given, and casts them one by one where not.
  const std::optional<Vector2> centre =
      fanCentre ? std::optional<Vector2>(*fanCentre)
                : CommonOrigin(lines[static_cast<std::size_t>(start)], lines[static_cast<std::size_t>(end - 1)]);
  if (centre) {
    eng::Physics2D::RaycastFan(*centre, scratch.rays, scratch.hits.data(), kHitCapacity, scratch.counts.data(),
                               eng::Physics2D::DefaultRaycastLayers);
  } else {
    for (std::size_t i = 0; i < scratch.rays.size(); ++i) {
      const eng::Physics2D::Ray& ray = scratch.rays[i];
      scratch.counts[i] = eng::Physics2D::Raycast(ray.origin, ray.direction, scratch.hits.data() + i * kHitCapacity,
                                                  kHitCapacity, ray.distance, eng::Physics2D::DefaultRaycastLayers);
    }
  }
  for (int k = start; k < end; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - start);
    const Line ray = lines[static_cast<std::size_t>(k)];
    const eng::RaycastHit2D* hits = scratch.hits.data() + i * kHitCapacity;
    for (int h = 0; h < scratch.counts[i]; ++h) {
      const eng::RaycastHit2D& hit = hits[h];
      auto* interacter = hit.collider->gameObject()->GetComponent<IPlayerLightInteracter>();
      if (!interacter || scratch.Excluded(interacter)) continue;
      interacter->AddLine(Line(hit.point, ray.Dir, ray.Distance - hit.distance), hit);
      scratch.Enqueue(interacter);
      if (interacter->BlockLine()) {
        lines[static_cast<std::size_t>(k)] = Line(ray.Position, ray.Dir, hit.distance);
        break;
      }
    }
  }
  basePolygons.push_back(PolygonUtil::ConvertLinesToPolygon(lines, start, count));
}
