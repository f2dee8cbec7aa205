/*
 * Places anchored UI rectangles on demand. A geometry read or a setter runs Resolve, which first
 * resolves the parent, so work climbs to the topmost rectangle and comes back down, each step
 * computing a local rectangle and writing the Transform's local x and y. The results are mutable
 * so that const reads can refresh them. The last written position is kept to tell a Transform
 * moved by other code from one moved here. Setters resolve before and after their edit, and that
 * order decides which of two competing moves wins.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace eng {
RectTransform::~RectTransform() {
  if (UISystem* system = UISystem::Existing()) system->MarkStructureChanged();
}

void RectTransform::OnEnable() { UISystem::Current().MarkStructureChanged(); }

void RectTransform::OnDisable() {
  if (UISystem* system = UISystem::Existing()) system->MarkStructureChanged();
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* root = nullptr;
  // The walk goes on to the top and overwrites its find, so the topmost enabled canvas wins;
  // disabled ones are passed over.
  for (const Transform* t = transform(); t; t = t->parent()) {
    Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
    if (canvas && canvas->isActiveAndEnabled()) root = canvas;
  }
  return root;
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  // The pivot picks the point between the anchors: with a parent xMin of -400 and width 800,
  // anchors 0 and 1 and pivot 0.25 give -400 + 200 = -200.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = parentRect();
  if (!parent) return Rect();
  parent->Resolve();
  return parent->rect_;
}

void RectTransform::Resolve() const {
  if (drivenBy_) drivenBy_->Place();
  // ResolveIn ignores its argument for a driven rectangle, so an empty one will do.
  ResolveIn(drivenBy_ ? Rect() : ParentRect());
}

void RectTransform::ResolveIn(const Rect& parent) const {
  Rect next;
  if (drivenBy_) {
    next = drivenRect_;
  } else {
    // With parent width 800, anchors 0.25 and 0.75 and size delta -20, the width is 400 - 20 =
    // 380, and a pivot of 0.5 puts xMin at -190.
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    next = Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
    Transform* placed = transform();
    const Vector3 local = placed->localPosition();
    const Vector2 reference = AnchorReference(parent);
    // A local position set from code since the last write becomes the anchored position.
    if (written_ && !written_->ExactlyEquals(Vector2(local.x, local.y))) {
      // On the first resolve written_ is empty, so the stored anchored position wins over whatever
      // the Transform holds.
      anchoredPosition_ = Vector2(local.x, local.y) - reference;
    }
    const Vector2 wanted = reference + anchoredPosition_;
    if (wanted.x != local.x || wanted.y != local.y) placed->SetLocalPosition(Vector3(wanted.x, wanted.y, local.z));
    written_ = wanted;
  }
  // Moving alone leaves the version as it is, since this rectangle is relative to its own pivot.
  if (next != rect_) {
    rect_ = next;
    ++rectVersion_;
  }
}

void RectTransform::SetDriven(const Canvas* canvas, Rect rect) {
  drivenBy_ = canvas;
  drivenRect_ = rect;
  // Forgetting the last write keeps the position held while driven from being adopted as an
  // anchored position.
  if (!canvas) written_.reset();
}

Vector2 RectTransform::anchoredPosition() const {
  Resolve();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 value) {
  Change([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  Change([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(Vector2 value) {
  Change([&] { pivot_ = value; });
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // The resolve before this edit absorbs any outside move; otherwise the one after it would take
  // that move as newer and overwrite the value.
  Change([&] { anchoredPosition_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  Change([&] { sizeDelta_ = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = ParentRect();
  Vector2 delta = sizeDelta_;
  if (axis == 0) {
    // For size 300 in a parent 800 wide with anchors 0 and 1, the delta is 300 - 800 = -500.
    delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

Rect RectTransform::rect() const {
  Resolve();
  return rect_;
}

Vector3 RectTransform::localPosition() const {
  Resolve();
  return transform()->localPosition();
}

void RectTransform::SetLocalPosition(const Vector3& position) {
  // The first resolve fills written_, so the second sees the new position as an outside move and
  // turns it into the anchored position.
  Change([&] { transform()->SetLocalPosition(position); });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Reading the corners resolves the parents too, so the Transforms used below are current.
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = transform()->TransformPoint(corner);
  return corners;
}

}  // namespace eng
