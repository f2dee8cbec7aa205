#include "engine/physics/piece_seams.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/box2d_convert.h"

namespace eng {
namespace {

using physics_detail::ColliderOf;

// Sides of two pieces lying within this of one line count as one seam (float noise of cut points and of corners
// dropped as straight), and stretches of a side this short are neither covered nor open.
constexpr float kSeamTolerance = 1e-4f;
// A corner's cone is widened by this much (as a sine) for float noise in the normals Box2D computes.
constexpr float kConeSlack = 1e-3f;

const b2PolygonShape* PolygonOf(const b2Fixture& fixture) {
  return fixture.GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape*>(fixture.GetShape()) : nullptr;
}

bool Inside(const b2PolygonShape& polygon, const b2Vec2& p) {
  for (int i = 0; i < polygon.m_count; ++i) {
    if (b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]) > 0.0f) return false;
  }
  return true;
}

// The collider's pieces on the same body whose boxes meet a box of that body's frame, through the broad phase.
class PiecesNear : public b2QueryCallback {
 public:
  PiecesNear(const b2Fixture& piece, const Collider2D& collider, const b2AABB& box)
      : collider_(collider), body_(*piece.GetBody()) {
    const b2Transform& xf = body_.GetTransform();
    const b2Vec2 corners[4] = {box.lowerBound, box.upperBound, b2Vec2(box.lowerBound.x, box.upperBound.y),
                               b2Vec2(box.upperBound.x, box.lowerBound.y)};
    b2AABB world;
    world.lowerBound = world.upperBound = b2Mul(xf, corners[0]);
    for (const b2Vec2& corner : corners) {
      const b2Vec2 p = b2Mul(xf, corner);
      world.lowerBound = b2Min(world.lowerBound, p);
      world.upperBound = b2Max(world.upperBound, p);
    }
    body_.GetWorld()->QueryAABB(this, world);
  }

  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetBody() != &body_ || ColliderOf(fixture) != &collider_) return true;
    if (const b2PolygonShape* polygon = PolygonOf(*fixture)) pieces.push_back(polygon);
    return true;
  }

  std::vector<const b2PolygonShape*> pieces;

 private:
  const Collider2D& collider_;
  const b2Body& body_;
};

// How much of side a -> b of `own` other pieces' sides cover, running along the same line the other way: the
// stretches where the solid goes on across the side.
struct Coverage {
  bool atStart = false;
  bool atEnd = false;
  bool whole = false;
};

Coverage CoverageOf(const b2Vec2& a, const b2Vec2& b, const b2PolygonShape& own,
                    const std::vector<const b2PolygonShape*>& pieces) {
  Coverage coverage;
  const b2Vec2 ab = b - a;
  const float length = ab.Length();
  if (!(length > kSeamTolerance)) return coverage;
  const b2Vec2 unit = (1.0f / length) * ab;
  std::vector<std::pair<float, float>> stretches;  // along the side, from a
  for (const b2PolygonShape* piece : pieces) {
    if (piece == &own) continue;
    for (int j = 0; j < piece->m_count; ++j) {
      const b2Vec2& c = piece->m_vertices[j];
      const b2Vec2& d = piece->m_vertices[(j + 1) % piece->m_count];
      if (b2Dot(d - c, unit) >= 0.0f) continue;
      if (std::abs(b2Cross(unit, c - a)) > kSeamTolerance || std::abs(b2Cross(unit, d - a)) > kSeamTolerance) continue;
      const float from = std::max(0.0f, b2Dot(d - a, unit));
      const float to = std::min(length, b2Dot(c - a, unit));
      if (to > from) stretches.emplace_back(from, to);
    }
  }
  std::sort(stretches.begin(), stretches.end());
  float reached = 0.0f;  // covered from a up to here, without a gap
  bool fromStart = false;
  for (const auto& [from, to] : stretches) {
    if (from <= kSeamTolerance) coverage.atStart = true;
    if (to >= length - kSeamTolerance) coverage.atEnd = true;
    if (from <= reached + kSeamTolerance && (fromStart || from <= kSeamTolerance)) {
      fromStart = true;
      reached = std::max(reached, to);
    }
  }
  coverage.whole = fromStart && reached >= length - kSeamTolerance;
  return coverage;
}

// The outward normal of the outline side that arrives at `corner`, held by another piece, where the outline side
// `leaving` starts. Where several arrive (the solid touches itself at the corner), the one that closes the open
// sector to the right of `leaving`: the first met turning clockwise from it.
std::optional<b2Vec2> ArrivingNormal(const std::vector<const b2PolygonShape*>& pieces, const b2PolygonShape& own,
                                     const b2Vec2& corner, const b2Vec2& leaving) {
  std::optional<b2Vec2> best;
  float bestTurn = 0.0f;
  for (const b2PolygonShape* polygon : pieces) {
    if (polygon == &own) continue;
    const int n = polygon->m_count;
    for (int j = 0; j < n; ++j) {
      if (!(polygon->m_vertices[j] == corner)) continue;
      const int prev = (j + n - 1) % n;
      const b2Vec2& from = polygon->m_vertices[prev];
      if (CoverageOf(from, corner, *polygon, pieces).atEnd) continue;
      const b2Vec2 back = from - corner;
      const float counterClockwise = std::atan2(b2Cross(leaving, back), b2Dot(leaving, back));
      const float turn = counterClockwise <= 0.0f ? -counterClockwise : 2.0f * std::numbers::pi_v<float> - counterClockwise;
      if (!best || turn < bestTurn) {
        best = polygon->m_normals[prev];
        bestTurn = turn;
      }
    }
  }
  return best;
}

b2Vec2 CentreOf(const b2Fixture& fixture) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  switch (fixture.GetType()) {
    case b2Shape::e_circle: return b2Mul(xf, static_cast<const b2CircleShape*>(fixture.GetShape())->m_p);
    case b2Shape::e_polygon: return b2Mul(xf, static_cast<const b2PolygonShape*>(fixture.GetShape())->m_centroid);
    default: return xf.p;
  }
}

bool Admits(const PieceSeams::Corner& corner, const b2Vec2& normal) {
  return corner.answers && b2Cross(corner.from, normal) >= -kConeSlack && b2Cross(normal, corner.to) >= -kConeSlack &&
         b2Dot(normal, corner.from + corner.to) > 0.0f;
}

}  // namespace

PieceSeams FindSeams(const b2Fixture& piece, const Collider2D& collider) {
  PieceSeams seams;
  const b2PolygonShape* polygon = PolygonOf(piece);
  if (!polygon) return seams;
  const int n = polygon->m_count;
  const b2Vec2* v = polygon->m_vertices;
  const b2Vec2* normals = polygon->m_normals;
  b2AABB box;
  box.lowerBound = box.upperBound = v[0];
  for (int i = 1; i < n; ++i) {
    box.lowerBound = b2Min(box.lowerBound, v[i]);
    box.upperBound = b2Max(box.upperBound, v[i]);
  }
  const b2Vec2 margin(kSeamTolerance, kSeamTolerance);
  box.lowerBound -= margin;
  box.upperBound += margin;
  const std::vector<const b2PolygonShape*> pieces = PiecesNear(piece, collider, box).pieces;

  std::array<bool, b2_maxPolygonVertices> openAtStart{}, openAtEnd{};
  for (int i = 0; i < n; ++i) {
    const Coverage coverage = CoverageOf(v[i], v[(i + 1) % n], *polygon, pieces);
    openAtStart[static_cast<std::size_t>(i)] = !coverage.atStart;
    openAtEnd[static_cast<std::size_t>(i)] = !coverage.atEnd;
    seams.insideSide[static_cast<std::size_t>(i)] = coverage.whole;
  }
  for (int i = 0; i < n; ++i) {
    if (!openAtStart[static_cast<std::size_t>(i)]) continue;
    const int prev = (i + n - 1) % n;
    PieceSeams::Corner& corner = seams.corners[static_cast<std::size_t>(i)];
    corner.answers = true;
    corner.to = normals[i];
    if (openAtEnd[static_cast<std::size_t>(prev)]) {
      corner.from = normals[prev];  // both outline sides are this piece's: its own (convex) corner
    } else {
      corner.from = ArrivingNormal(pieces, *polygon, v[i], v[(i + 1) % n] - v[i]).value_or(normals[i]);
    }
    // Where the outline runs straight on or turns inward, the leaving side's normal is the only one.
    if (b2Cross(corner.from, corner.to) < 0.0f) corner.from = corner.to;
  }
  return seams;
}

namespace {

// A circle's contact against the piece as the solid makes it. Box2D picks the side of greatest separation and, when
// the centre lies beyond that side's ends, the corner there; next to a seam (or along nearly straight sides) that
// is a corner or side of the cut rather than of the outline. Then the contact is moved to the nearest outline
// feature this piece answers for, or dropped when there is none within reach.
bool FitCircle(b2Manifold& manifold, const b2PolygonShape& polygon, const PieceSeams& seams, const b2Vec2& centre,
               float reach) {
  const int n = polygon.m_count;
  const b2Vec2* v = polygon.m_vertices;
  for (int i = 0; i < n; ++i) {
    if (manifold.localPoint == v[i] && Admits(seams.corners[static_cast<std::size_t>(i)], manifold.localNormal)) {
      return true;
    }
  }
  for (int i = 0; i < n; ++i) {
    if (!(manifold.localNormal == polygon.m_normals[i]) || manifold.localPoint == v[i]) continue;
    if (!seams.insideSide[static_cast<std::size_t>(i)]) return true;  // an outline side stands
    if (b2Dot(polygon.m_normals[i], centre - v[i]) > 0.0f) break;
    // The centre is inside the piece, and Box2D would push it out across a seam into the next piece, which would
    // push it back: it goes out through the nearest outline side instead, where this piece has one.
    int nearest = -1;
    for (int j = 0; j < n; ++j) {
      if (seams.insideSide[static_cast<std::size_t>(j)]) continue;
      if (nearest < 0 || b2Dot(polygon.m_normals[j], centre - v[j]) >
                             b2Dot(polygon.m_normals[nearest], centre - v[nearest])) {
        nearest = j;
      }
    }
    if (nearest >= 0) {
      manifold.localNormal = polygon.m_normals[nearest];
      manifold.localPoint = 0.5f * (v[nearest] + v[(nearest + 1) % n]);
    }
    return true;
  }
  float best = reach;
  int side = -1, corner = -1;
  for (int i = 0; i < n; ++i) {
    if (seams.insideSide[static_cast<std::size_t>(i)]) continue;
    const b2Vec2 along = v[(i + 1) % n] - v[i];
    const float u = b2Dot(centre - v[i], along);
    const float distance = b2Dot(polygon.m_normals[i], centre - v[i]);
    if (u > 0.0f && u < along.LengthSquared() && distance >= 0.0f && distance < best) {
      best = distance;
      side = i;
    }
  }
  for (int i = 0; i < n; ++i) {
    const b2Vec2 away = centre - v[i];
    const float distance = away.Length();
    if (distance >= best || !(distance > b2_epsilon)) continue;
    if (Admits(seams.corners[static_cast<std::size_t>(i)], (1.0f / distance) * away)) {
      best = distance;
      corner = i;
      side = -1;
    }
  }
  if (corner >= 0) {
    manifold.localNormal = centre - v[corner];
    manifold.localNormal.Normalize();
    manifold.localPoint = v[corner];
    return true;
  }
  if (side >= 0) {
    manifold.localNormal = polygon.m_normals[side];
    manifold.localPoint = 0.5f * (v[side] + v[(side + 1) % n]);
    return true;
  }
  return false;
}

}  // namespace

bool FitContact(b2Contact& contact, const b2Fixture& piece, const PieceSeams& seams) {
  b2Manifold& manifold = *contact.GetManifold();
  const b2PolygonShape* polygon = PolygonOf(piece);
  if (manifold.pointCount == 0 || !polygon) return true;
  const bool pieceIsA = contact.GetFixtureA() == &piece;
  const b2Fixture& other = pieceIsA ? *contact.GetFixtureB() : *contact.GetFixtureA();
  const b2Transform& xf = piece.GetBody()->GetTransform();
  const b2Vec2 centre = b2MulT(xf, CentreOf(other));
  const bool onPiece = manifold.type == (pieceIsA ? b2Manifold::e_faceA : b2Manifold::e_faceB);
  if (other.GetType() == b2Shape::e_circle) {
    return !onPiece || FitCircle(manifold, *polygon, seams, centre, polygon->m_radius + other.GetShape()->m_radius);
  }
  if (other.GetType() != b2Shape::e_polygon) return true;
  // A polygon crossing a seam meets the next piece's side there, with that side as the reference or with its own
  // side against it; the pieces whose outline it touches hold it. One sunk into a piece is still pushed out.
  if (Inside(*polygon, centre)) return true;
  int side = 0;
  if (onPiece) {
    while (side < polygon->m_count && !(manifold.localNormal == polygon->m_normals[side])) ++side;
    if (side == polygon->m_count) return true;
  } else {
    // Box2D's incident side: the piece's side turned most against the other's reference side.
    const b2Vec2 normal = b2MulT(xf.q, b2Mul(other.GetBody()->GetTransform().q, manifold.localNormal));
    for (int i = 1; i < polygon->m_count; ++i) {
      if (b2Dot(normal, polygon->m_normals[i]) < b2Dot(normal, polygon->m_normals[side])) side = i;
    }
  }
  return !seams.insideSide[static_cast<std::size_t>(side)];
}

}  // namespace eng
