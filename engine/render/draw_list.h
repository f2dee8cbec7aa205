#pragma once
// One frame's drawing: triangles in screen pixels (origin bottom-left) grouped into commands, one or more per
// renderer, each with its sort key, texture and blend mode. Backends draw the commands in list order.
//
// A list built through a camera also carries the box of the world that the camera shows, a little widened: renderers
// may leave out what lies wholly outside it. Lists built without one (the UI's) keep everything.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/geometry/triangulate.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace eng {

struct DrawVertex {
  Vector2 position;
  Color color;
  // Texture coordinates with (0, 0) at the bottom-left texel; ignored when the command has no texture.
  Vector2 uv;
};

// Back to front: sorting layer, then order in layer, then creation order of the renderer.
struct DrawSortKey {
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::uint64_t creation = 0;

  friend auto operator<=>(const DrawSortKey&, const DrawSortKey&) = default;
};

struct DrawCommand {
  DrawSortKey key;
  const Texture2D* texture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  // A range of the list's indices; each index names a vertex of the list.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  // Empties the list and drops its visible box.
  void Clear();

  // The box of the world that the list is seen through, or nothing when everything counts as seen.
  void SetVisibleWorld(const std::optional<Rect>& box) { visibleWorld_ = box; }
  const std::optional<Rect>& visibleWorld() const { return visibleWorld_; }
  // Whether a box in world coordinates lies wholly outside the visible box (never, without one).
  bool OutOfView(const Rect& worldBox) const { return visibleWorld_ && !visibleWorld_->Overlaps(worldBox); }

  // Starts a command; the vertices and triangles added next belong to it.
  void Begin(const DrawSortKey& key, BlendMode blend, const Texture2D* texture = nullptr);
  // Returns the vertex's index for AddTriangle.
  std::uint32_t AddVertex(const DrawVertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (commands_.empty()) ThrowNoCommand();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    commands_.back().indexCount += 3;
  }
  // Corners in order around the quad.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // Adds each triangle to the current command as three vertices of its own in one colour (texture coordinates 0).
  void AddTriangles(std::span<const Triangle> triangles, Color color);

  // Appends the commands of `other` after this list's, their vertices and indices with them.
  void Append(const DrawList& other);
  // Adds a whole mesh to the current command: `vertices`, and `indices` that count from its first vertex.
  void AddMesh(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices);

  // Orders the commands back to front; commands of one renderer keep the order they were added in.
  void Sort();

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  std::vector<DrawVertex>& vertices() { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }

 private:
  [[noreturn]] static void ThrowNoCommand();
  void DropEmptyLastCommand();
  // Adds `vertices`, and `indices` counting from the first of them, to no command yet.
  void AppendGeometry(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices);

  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  std::optional<Rect> visibleWorld_;
};

}  // namespace eng
