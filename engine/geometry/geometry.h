#pragma once
// The whole polygon geometry service: booleans, measures, triangulation and convex pieces.
#include "engine/geometry/area.h"
#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/bounds.h"
#include "engine/geometry/convex_pieces.h"
#include "engine/geometry/path.h"
#include "engine/geometry/point_in_paths.h"
#include "engine/geometry/triangulate.h"
