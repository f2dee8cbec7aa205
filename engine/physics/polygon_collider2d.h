#pragma once
// A collider made of paths in local space. The paths are kept exactly as written; the shape is the non-zero union of
// all of them, cut into convex pieces. Writing the same data again changes nothing, so a caller may rewrite its
// paths every frame and only real changes cost a rebuild.
//
// A large collider (a level's ground) is cut into square cells first, and a change to its paths rebuilds only the
// fixtures of the cells the changed edges reach; the rest keep their fixtures. Within a rebuilt cell (a small
// collider is a single one), pieces that come out exactly as before keep theirs too.
//
// Bodies feel the pieces as one solid: contacts that only the cut makes, where pieces meet, are moved onto the
// outline or left out (piece_seams.h).
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/piece_seams.h"
#include "engine/core/math/path_cells.h"

namespace eng {

class PolygonCollider2D final : public Collider2D {
 public:
  template <class V>
  void Visit(V& v) {
    VisitCollider(v);
    v("paths", paths_);
  }

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // New paths start empty; paths beyond the count are dropped.
  void SetPathCount(int count);
  // Throw std::out_of_range for a bad index.
  std::vector<Vector2> GetPath(int index) const;
  // Replaces `out` with the path's points and returns how many there are.
  int GetPath(int index, std::vector<Vector2>& out) const;
  void SetPath(int index, const std::vector<Vector2>& points);
  // The first path (empty when there is none); setting it makes it the only path.
  std::vector<Vector2> points() const;
  void SetPoints(const std::vector<Vector2>& points);

  // Writes that changed the data, and fixture builds (first build, data changes, moves relative to the body).
  std::uint64_t writeCount() const { return writeCount_; }
  std::uint64_t rebuildCount() const { return rebuildCount_; }
  // Fixtures made by all its builds and patches (a patch keeps the fixtures of pieces that did not change).
  std::uint64_t fixturesMade() const { return fixturesMade_; }

 protected:
  void BuildShapes(ShapeSink& sink) override;
  bool PatchShapes(FixturePatch& patch) override;
  void OnFixturesBuilt() override { ++rebuildCount_; }
  void OnFixturesDestroyed() override;
  bool AcceptsContact(b2Contact& contact, const b2Fixture& own) override;

 private:
  using Paths = std::vector<std::vector<Vector2>>;
  using CellKey = std::pair<int, int>;
  struct Cell {
    Paths pieces;
    std::vector<b2Fixture*> fixtures;  // one per piece; null where Box2D could not take it
  };

  void CheckIndex(int index) const;
  void DataChanged();
  // The paths a shape can be built from (finite, at least 3 points); the others are reported.
  Paths UsablePaths() const;
  // The pieces of the cells in `range` that `paths` reach.
  void CutCells(const Paths& paths, const path_cells::CellRange& range, std::map<CellKey, Paths>& out) const;
  void AddFixtures(Cell& cell, ShapeSink& sink);

  std::vector<std::vector<Vector2>> paths_;
  bool piecesStale_ = true;
  // Small colliders keep one cell holding every piece.
  bool celled_ = false;
  path_cells::Grid grid_;
  std::map<CellKey, Cell> cells_;
  Paths builtPaths_;             // the usable paths the cells were cut from
  Vector2 builtOffset_;
  bool fixturesLive_ = false;    // the cells' fixtures exist
  // The seams of the pieces bodies touch, found at their first contact; forgotten whenever any piece changes.
  std::unordered_map<const b2Fixture*, PieceSeams> seams_;
  std::uint64_t writeCount_ = 0;
  std::uint64_t rebuildCount_ = 0;
  std::uint64_t fixturesMade_ = 0;
};

}  // namespace eng
