/*
 * Copies a transform's world placement and later compares it with the current one by squared
 * distance.
 */
#include "light/transform_cache_data.h"

#include "engine/core/transform.h"

void TransformCacheData::Sync(const eng::Transform& transform) {
  position = transform.position();
  rotate = transform.eulerAngles();
  scale = transform.lossyScale();
}

bool TransformCacheData::IsDirty(const eng::Transform& transform) const {
  return Differs(transform.position(), position) || Differs(transform.eulerAngles(), rotate) ||
         Differs(transform.lossyScale(), scale);
}

bool TransformCacheData::Differs(const eng::Vector3& a, const eng::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  // Written as a negated less-than so that a NaN in either vector counts as a difference.
  return !(dx * dx + dy * dy + dz * dz < kSameSqrDistance);
}
