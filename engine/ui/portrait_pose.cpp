/*
 * Swaps the entity's local position and rotation between the given upright pose and the saved
 * landscape one.
 */
#include "engine/ui/portrait_pose.h"

#include "engine/core/entity.h"

namespace zd {

bool PortraitPose::captureLandscape() {
  const Transform& t = entity().transform();
  landscapePosition_ = t.localPosition;
  // Kept as a quaternion, so putting it back needs no Euler conversion.
  landscapeRotation_ = t.localRotation;
  return true;
}

void PortraitPose::show(bool portrait) {
  Transform& t = entity().transform();
  if (portrait) {
    t.localPosition = position;
    t.setLocalEulerAngles(rotation);
  } else {
    t.localPosition = landscapePosition_;
    t.localRotation = landscapeRotation_;
  }
}

}  // namespace zd
