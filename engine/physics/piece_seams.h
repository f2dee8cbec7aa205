#pragma once
// Seams between the convex pieces of one collider. A collider made of paths is cut into convex pieces (and a large
// one into cells first), so its surface is many polygons side by side, and Box2D collides each on its own. A circle
// rolling over the line where two pieces meet also meets the next piece's corner there, with a normal from that
// corner to its centre that tilts against its motion, so it hops or stops on flat ground; a polygon crossing the line
// can catch on the next piece's inner side; a body sunk into the solid is pushed across the line into the next
// piece, which pushes it back.
//
// The seams of a piece say which of its sides have the collider's solid across them (other pieces' sides along the
// same line, the other way) and at which of its corners the solid's outline really has a corner. A contact is fitted
// to what the solid in one piece would make: against an outline side, or at an outline corner with a normal within
// the corner's outward cone. Each outline corner is answered by one piece only, the one holding the outline side that
// leaves it, so a corner shared by several pieces makes one contact. A circle whose centre is inside a piece is
// pushed out through that piece's nearest outline side.
#include <array>

#include <box2d/b2_math.h>

class b2Contact;
class b2Fixture;

namespace eng {

class Collider2D;

struct PieceSeams {
  // The normals a contact at a corner may have: from `from` counter-clockwise to `to`, both outward normals of the
  // outline sides meeting there (the same one where the outline runs straight on). None where the corner is not
  // an outline corner this piece answers for.
  struct Corner {
    bool answers = false;
    b2Vec2 from{0.0f, 0.0f};
    b2Vec2 to{0.0f, 0.0f};
  };
  // Indexed as the polygon shape's vertices; side i runs from vertex i to vertex i + 1.
  std::array<Corner, b2_maxPolygonVertices> corners;
  std::array<bool, b2_maxPolygonVertices> insideSide{};
};

// The seams of one polygon fixture of `collider`, found from the collider's other fixtures on the same body.
PieceSeams FindSeams(const b2Fixture& piece, const Collider2D& collider);

// Fits a touching contact of `piece` (one of the contact's two fixtures) to what the whole solid would make: leaves
// it, moves a circle's contact onto the outline feature the solid touches it with, or returns false where the solid
// makes no such contact.
bool FitContact(b2Contact& contact, const b2Fixture& piece, const PieceSeams& seams);

}  // namespace eng
