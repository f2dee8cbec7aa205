#include "engine/render/draw_list.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace eng {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  visibleWorld_.reset();
}

void DrawList::DropEmptyLastCommand() {
  // An empty command is left behind by a renderer that had nothing to add.
  if (!commands_.empty() && commands_.back().indexCount == 0) commands_.pop_back();
}

void DrawList::AppendGeometry(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.reserve(indices_.size() + indices.size());
  for (const std::uint32_t index : indices) indices_.push_back(base + index);
}

void DrawList::Begin(const DrawSortKey& key, BlendMode blend, const Texture2D* texture) {
  DropEmptyLastCommand();
  DrawCommand command;
  command.key = key;
  command.texture = texture;
  command.blend = blend;
  command.firstIndex = static_cast<std::uint32_t>(indices_.size());
  commands_.push_back(command);
}

void DrawList::ThrowNoCommand() { throw std::logic_error("DrawList: a triangle was added before any Begin"); }

void DrawList::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Split along b-d: wound as the renderers wind them (counter-clockwise on screen), SDL's software renderer then
  // recognises an upright quad and copies it as one rectangle instead of filling two triangles.
  AddTriangle(a, b, d);
  AddTriangle(b, c, d);
}

void DrawList::AddTriangles(std::span<const Triangle> triangles, Color color) {
  if (commands_.empty()) ThrowNoCommand();
  // One resize of each array (growing as push_back would) and a loop that writes in place: a large group's
  // thousands of triangles then cost no capacity check or command update each.
  const std::size_t firstVertex = vertices_.size();
  const std::size_t firstIndex = indices_.size();
  const std::size_t count = 3 * triangles.size();
  vertices_.resize(firstVertex + count);
  indices_.resize(firstIndex + count);
  DrawVertex* vertex = vertices_.data() + firstVertex;
  for (const Triangle& t : triangles) {
    *vertex++ = DrawVertex{t.a, color, Vector2(0, 0)};
    *vertex++ = DrawVertex{t.b, color, Vector2(0, 0)};
    *vertex++ = DrawVertex{t.c, color, Vector2(0, 0)};
  }
  std::iota(indices_.begin() + static_cast<std::ptrdiff_t>(firstIndex), indices_.end(),
            static_cast<std::uint32_t>(firstVertex));
  commands_.back().indexCount += static_cast<std::uint32_t>(count);
}

void DrawList::Append(const DrawList& other) {
  DropEmptyLastCommand();
  const auto indexBase = static_cast<std::uint32_t>(indices_.size());
  AppendGeometry(other.vertices_, other.indices_);
  for (DrawCommand command : other.commands_) {
    command.firstIndex += indexBase;
    commands_.push_back(command);
  }
}

void DrawList::AddMesh(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices) {
  if (commands_.empty()) ThrowNoCommand();
  AppendGeometry(vertices, indices);
  commands_.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::Sort() {
  DropEmptyLastCommand();
  std::stable_sort(commands_.begin(), commands_.end(),
                   [](const DrawCommand& x, const DrawCommand& y) { return x.key < y.key; });
}

}  // namespace eng
