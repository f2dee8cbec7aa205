#pragma once
// The player's light: while registered with the polygon manager it casts a fan of rays every frame and hands the
// lit area to its polygon group. The player controller aims, drops, recalls, enables and disables it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/geometry/path.h"
#include "light/i_game_polygon_owner.h"
#include "light/line.h"

namespace eng {
struct RaycastHit2D;
}  // namespace eng

class PlayerLight : public eng::Behaviour, public PolygonNs::IGamePolygonOwner {
 public:
  std::string key;
  eng::Ref<eng::Transform> traceTarget;
  eng::Vector2 lightDir;
  bool aimRight = false;
  eng::PathsD basePolygons;
  float minDistance = 0.4f;
  float angleRange = 36.0f;
  int rayCount = 145;
  float lineLenth = 8.0f;
  std::vector<Line> lines;
  bool droped = false;

  template <class V>
  void Visit(V& v) {
    v("key", key);
    v("traceTarget", traceTarget);
    v("lightDir", lightDir);
    v("aimRight", aimRight);
    v("minDistance", minDistance);
    v("angleRange", angleRange);
    v("rayCount", rayCount);
    v("lineLenth", lineLenth);
    v("droped", droped);
  }

  void SetDir(eng::Vector2 dir, bool right);
  void RotateDir(float angle);
  void Enable();
  void Enable(eng::Vector2 dir, bool right);
  void Disable();
  void SetDrop(bool drop);
  bool IsDropped() const { return droped; }
  void Reposition(eng::Vector3 position, eng::Vector2 dir, bool faceRight);
  eng::Transform* GetTarget() const;

  // Polygon owner: every poll casts the fan (interacters take the light they receive from each cast). A light that
  // stays put over a world that stays put hands in the same polygons, which leave its group, and the groups it cuts,
  // as they are.
  const eng::PathsD& GetInputPolygons() override;
  // The fan and each batch are strips of rays (PolygonUtil::ConvertLinesToPolygon).
  bool InputsAreRayStrips() const override { return true; }
  bool IsDirty() override { return true; }
  bool InputMayRepeat() const override { return true; }
  void ClearDirty() override {}
  void UpdatePolygons(const eng::PathsD&) override {}

  // Rays of one ray cast at most hit this many colliders.
  static constexpr int kHitCapacity = 10;

 private:
  // Casts the fan and every batch of rays that interacters send on, filling lines and basePolygons.
  void GeneratePolygon();
  // Casts lines[start, start + count) and appends their polygon; a single ray or an empty batch is skipped. The
  // light's own fan, whose rays lie along lines through `fanCentre`, is cast as one (Physics2D::RaycastFan), and so
  // is a batch whose rays meet behind their starts (a flat mirror's).
  void ShootLines(int start, int count, const eng::Vector2* fanCentre = nullptr);

  // The fan's rays depend on its shape alone, not on where it stands: they are worked out again only when the shape
  // changes, since a carried light mostly walks with its aim unchanged and a dropped one stands still.
  struct FanShape {
    eng::Vector2 dir;
    float angleRange = 0;
    int rayCount = 0;
    float minDistance = 0;
  };
  static_assert(sizeof(FanShape) == 5 * sizeof(float), "no padding, so equal shapes have equal bits");
  struct FanRay {
    eng::Vector2 offset;  // from the light to the ray's start
    eng::Vector2 dir;
  };
  void ShapeFan();

  bool missingTargetLogged_ = false;
  std::optional<FanShape> fanShape_;  // that of fanRays_; none before the first cast
  std::vector<FanRay> fanRays_;
};
