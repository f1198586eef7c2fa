#include "game/field/camera_movement.h"

#include "engine/core/entity.h"
#include "engine/ui/input.h"

namespace zd {

namespace {

// One axis of the rig: put back inside when past a bound, else moved by the step.
float moved(float at, float input) {
  if (at < -CameraMovement::kBound) return -CameraMovement::kPutBack;
  if (at > CameraMovement::kBound) return CameraMovement::kPutBack;
  return at + CameraMovement::kStep * input;
}

}  // namespace

void CameraMovement::onFixedStep() {
  float h = Input::axis("Horizontal");
  float v = Input::axis("Vertical");
  if (joystick && (joystick->horizontal() != 0.0f || joystick->vertical() != 0.0f)) {
    h = joystick->horizontal();
    v = joystick->vertical();
  }
  if (h == 0.0f && v == 0.0f) return;
  Transform& rig = entity().transform();
  glm::vec3 p = rig.position();
  rig.setPosition({moved(p.x, h), p.y, p.z});
  p = rig.position();
  rig.setPosition({p.x, p.y, moved(p.z, v)});
}

}  // namespace zd
