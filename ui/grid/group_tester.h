#pragma once
// A developer aid: where an element of a toolkit grid layout group sits, from the grid's settings alone (its start
// corner and constraint mode are not considered).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object.h"
#include "engine/ui/grid_layout_group.h"

class GroupTester : public eng::Behaviour {
 public:
  eng::Ref<eng::GridLayoutGroup> gridLayoutGroup;
  eng::Ref<eng::GameObject> Target;
  eng::Vector2 AnchorPos;

  template <class V>
  void Visit(V& v) {
    v("gridLayoutGroup", gridLayoutGroup);
    v("Target", Target);
    v("AnchorPos", AnchorPos);
  }

  // AnchorPos = the anchor position of Target's sibling index; nothing when a cell plus its spacing is 0 on
  // either axis.
  void GetPos();
  eng::Vector2 GetElementAnchorPosition(int index) const;
  // (column, row) of the index.
  eng::Vector2 GetElementPosition(int index) const;
  // At least 1; `axis` is not read.
  static int GetAxisElementCount(int axis, float parentSize, float cellSize, float spacing, float paddingStart,
                                 float paddingEnd);
  float GetStartOffset(int axis, float cellSize, float parentSize, float paddingStart, float paddingEnd) const;

 private:
  eng::Vector2 GridSize() const;
};
