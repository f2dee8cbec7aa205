/*
 * Stores placement relative to the parent and works out world values on demand by walking the
 * parent_ links, with no cached result. World setters convert into the parent's space and then use
 * the local setters, which stamp a new version. SiblingList picks the parent's children or,
 * without a parent, the world's roots, and SetParent keeps that list and parent_ in step. Two
 * process-wide counters let others notice changes: one numbers placement changes, the other counts
 * edits of parent or order.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// One counter serves all transforms, so each change gets a number above every earlier one and the
// maximum along a chain rises whichever link changed. With a counter per object, a child going
// from 1 to 2 under a parent at 5 would leave the maximum at 5.
std::uint64_t NextVersion() {
  static std::uint64_t counter = 0;
  return ++counter;
}

std::uint64_t& HierarchyCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

// An axis scaled to zero has no inverse; it maps to 0 here instead of producing infinity or NaN.
float SafeDivide(float value, float by) { return by == 0 ? 0.0f : value / by; }

Vector3 DivideScale(const Vector3& v, const Vector3& scale) {
  return Vector3(SafeDivide(v.x, scale.x), SafeDivide(v.y, scale.y), SafeDivide(v.z, scale.z));
}

}  // namespace

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  version_ = NextVersion();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = rotation;
  version_ = NextVersion();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  version_ = NextVersion();
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent * local, so multiplying by the parent's inverse on the left leaves
  // the local part.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse: the ancestors first, then this level's translation, rotation
  // and scale. With position 1 and scale 2 on an axis, local 3 maps to 7, and back as (7 - 1) / 2
  // = 3.
  return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
  return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

std::vector<Transform*>& Transform::SiblingList() const {
  return parent_ ? parent_->children_ : gameObject()->world().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf starts at the transform itself, so this also rejects making it its own parent. A
  // cycle would make the loops and recursion along parent_ endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot make '" + name() + "' a child of itself or of one of its children");
    return;
  }
  GameObject* object = gameObject();
  // Activity and world placement depend on the parent chain, so they are read before parent_
  // changes.
  const bool wasActive = object->activeInHierarchy();
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  // SiblingList() follows parent_: this call must come before the assignment to reach the old
  // list, and the push_back after it to reach the new one.
  std::erase(SiblingList(), this);
  parent_ = parent;
  SiblingList().push_back(this);
  ++HierarchyCounter();
  GameObject::ActivityChanged();

  if (worldPositionStays) {
    // A world scale of 2 under a parent with world scale 4 gives a local scale of 0.5.
    localScale_ = parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    SetRotation(worldRotation);
    SetPosition(worldPosition);
  }
  // Needed even when the local values are untouched: the new ancestors may carry lower version
  // numbers than the old ones, and a fresh number here still raises the maximum.
  version_ = NextVersion();

  const bool nowActive = object->activeInHierarchy();
  // Done last, when the lists and the placement are already final.
  if (wasActive && !nowActive) object->world().DeactivateTree(object);
  if (!wasActive && nowActive) object->world().ActivateTree(object);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with a matching name is taken and the search does not come back to a later
    // one of the same name. For "a/b", the first pass moves to child "a" and leaves "b" as the
    // path.
    for (Transform* child : current->children_) {
      if (child->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves the starting transform and gives null.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  const auto& list = SiblingList();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  std::erase(list, this);
  // The position counts the list without this transform: in [a, b, c], moving a to 2 gives [b, c,
  // a]. SetAsLastSibling passes 3 there, which is clamped to 2.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  ++HierarchyCounter();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

std::uint64_t Transform::placementVersion() const { return placementVersionBelow(nullptr); }

std::uint64_t Transform::placementVersionBelow(const Transform* ancestor) const {
  std::uint64_t version = 0;
  // The ancestor's own version is left out: with 4 here, 6 on the parent and 9 on the ancestor
  // above it, the result is 6.
  for (const Transform* t = this; t && t != ancestor; t = t->parent_) version = std::max(version, t->version_);
  return version;
}

std::uint64_t Transform::hierarchyVersion() { return HierarchyCounter(); }

}  // namespace eng
