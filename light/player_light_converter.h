#pragma once
// Stops the player's light rays and turns the light that fell on it into a polygon of its own group; the group's
// result comes back as the shape of its polygon collider. Each manager poll takes the light since the previous poll,
// so an unlit converter hands in nothing and its collider ends with no paths.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/geometry/path.h"
#include "engine/physics/polygon_collider2d.h"
#include "light/i_game_polygon_owner.h"
#include "light/i_player_light_interacter.h"

class PlayerLightConverter : public eng::Behaviour,
                             public IPlayerLightInteracter,
                             public PolygonNs::IGamePolygonOwner {
 public:
  std::string key;
  // The one on its own object when unset.
  eng::Ref<eng::PolygonCollider2D> polyCollider;
  // The rays received since the last Submit.
  std::vector<Line> lines;
  // The lit area, until the manager's next poll.
  eng::PathsD paths;

  template <class V>
  void Visit(V& v) {
    v("key", key);
    v("polyCollider", polyCollider);
  }

  void AddLine(const Line& line, const eng::RaycastHit2D& hit) override;
  // Turns the rays received into `paths` and sends no rays on.
  const std::vector<Line>* Submit() override;
  void Clear() override { lines.clear(); }
  bool BlockLine() override { return true; }

  const eng::PathsD& GetInputPolygons() override { return paths; }
  bool IsDirty() override { return true; }
  // Lit alike frame after frame, its group stays as it is.
  bool InputMayRepeat() const override { return true; }
  void ClearDirty() override { paths.clear(); }
  void UpdatePolygons(const eng::PathsD& newData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
};
