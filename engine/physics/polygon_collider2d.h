#pragma once
// A collider made of paths in local space. The paths are kept exactly as written; the shape is the non-zero union of
// all of them, cut into convex pieces. Writing the same data again changes nothing, so a caller may rewrite its
// paths every frame and only real changes cost a rebuild.
//
// A large collider (a level's ground) is cut into square cells first, and a change to its paths rebuilds only the
// fixtures of the cells the changed edges reach; the rest keep their fixtures. The setters keep what each path was
// at the last cut, so only the paths written since are compared (paths read in from a scene or a clone count from
// the first build). Within a rebuilt cell (a small collider is a single one), pieces that come out exactly as before
// keep theirs too.
//
// Bodies feel the pieces as one solid: contacts that only the cut makes, where pieces meet, are moved onto the
// outline or left out (piece_seams.h).
#include <cstdint>
#include <map>
#include <optional>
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
  // The path itself, valid until the paths are next written.
  const std::vector<Vector2>& path(int index) const;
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
    std::vector<std::size_t> hashes;   // path_cells::PathHash of each piece
    std::vector<b2Fixture*> fixtures;  // one per piece; null where Box2D could not take it
  };
  // What a path was when the cells were last cut.
  struct PathFacts {
    std::optional<path_cells::Box> box;
    bool usable = false;  // finite, with at least 3 points
  };

  void CheckIndex(int index) const;
  void DataChanged();
  // Keeps what path `index` was at the last cut, before its first change since.
  void Replacing(std::size_t index);
  // The facts of a path; one with a point that is not finite is reported.
  PathFacts FactsOf(std::size_t index) const;
  // The usable paths, all of them or those whose boxes meet `near`.
  Paths UsablePaths(const std::optional<path_cells::Box>& near = std::nullopt) const;
  // Brings the facts up to the paths written since the last cut, and starts the record of writes again. With
  // `before` and `after`, adds the usable ones among those paths as they were and as they are.
  void TakeWrites(Paths* before, Paths* after);
  void StartRecord();
  // The pieces of the cells in `range` that `paths` reach.
  void CutCells(const Paths& paths, const path_cells::CellRange& range, std::map<CellKey, Paths>& out) const;
  static void SetPieces(Cell& cell, Paths pieces);
  void AddFixtures(Cell& cell, ShapeSink& sink);

  std::vector<std::vector<Vector2>> paths_;
  bool piecesStale_ = true;
  // Small colliders keep one cell holding every piece.
  bool celled_ = false;
  path_cells::Grid grid_;
  std::map<CellKey, Cell> cells_;
  // The paths the cells were cut from: per path its facts, and the paths written since with what they were then.
  std::vector<PathFacts> facts_;
  std::vector<std::pair<std::size_t, std::vector<Vector2>>> replaced_;
  std::vector<bool> isReplaced_;  // per path the cells were cut from
  Vector2 builtOffset_;
  bool fixturesLive_ = false;    // the cells' fixtures exist
  // The seams of the pieces bodies touch, found at their first contact; forgotten whenever any piece changes.
  std::unordered_map<const b2Fixture*, PieceSeams> seams_;
  std::uint64_t writeCount_ = 0;
  std::uint64_t rebuildCount_ = 0;
  std::uint64_t fixturesMade_ = 0;
};

}  // namespace eng
