#pragma once
// The texel stream that shaders read a group's combined result from ("_Polygons").
//
// Texel k lies at (k mod width, k div width); each is (red, green, blue, alpha). Clockwise paths come first, then
// the others, each in result order; a path of n points takes n + 3 texels:
//   (max y, min y, min x, max x), (n + 1, -1 if clockwise else +1, 0, 1), (x, y, 0, 1) per point, the first point
//   again;
// then one terminator (0, 0, 0, 0). Texels after the terminator keep what earlier writes left there. A path that
// does not fit before the terminator is left out; the terminator always fits.
#include <cstddef>

#include "engine/render/texture2d.h"
#include "light/game_polygon_group.h"

namespace PolygonNs {

struct GroupTextureWrite {
  std::size_t texels = 0;        // terminator included
  std::size_t pathsLeftOut = 0;  // did not fit
};

// Writes the stream, then applies the texture.
GroupTextureWrite ConvertToTexture(eng::Texture2D& texture, const GamePolygonGroup& group);

}  // namespace PolygonNs
