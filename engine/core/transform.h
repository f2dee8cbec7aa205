#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// Points are mapped through the chain as translate(rotate(scale(p))) per level, so conversions stay exact for any
// mix of rotation and non-uniform scale.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace eng {

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  Vector3 position() const;
  void SetPosition(const Vector3& position);

  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);

  // Degrees, each read in [0, 360).
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  // World scale as the product of the scales up the chain (exact while rotations do not mix axes).
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }
  // Direction with scale, without translation.
  Vector3 TransformVector(const Vector3& local) const;
  Vector3 InverseTransformVector(const Vector3& world) const;

  Transform* parent() const { return parent_; }
  // With worldPositionStays the world position, rotation and (as far as representable) scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;

  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // By name, or by a path of names "a/b/c" below this transform.
  Transform* Find(std::string_view path) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Bumped by every change of this transform or one of its ancestors' placement; lets physics notice moves made
  // from code.
  std::uint64_t placementVersion() const;
  // The same, counting only this transform and its ancestors below `ancestor` (all of them when it is not one).
  std::uint64_t placementVersionBelow(const Transform* ancestor) const;
  // Bumped by every change of any transform's parent or sibling order, in the whole process: lets services that
  // keep a flattened view of a hierarchy know when to walk it again.
  static std::uint64_t hierarchyVersion();

 private:
  friend class World;
  friend class GameObject;

  std::vector<Transform*>& SiblingList() const;

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3(1, 1, 1);
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t version_ = 0;
};

}  // namespace eng
