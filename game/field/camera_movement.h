#pragma once
// CameraMovement: moves its own object, the camera rig, over the field in the ground plane from
// the on-screen joystick or, while the joystick is idle, the input axes "Horizontal" and
// "Vertical": 0.2 units per fixed step times the axis value. The bounds are tested before each
// move: beyond ±100 on x or z the rig is put back to ±99 at the next step with any input, so it
// may stand up to one step past 100. The height never changes. Hook: onFixedStep.

#include "engine/core/component.h"
#include "engine/ui/joystick.h"

namespace zd {

class CameraMovement : public Component {
 public:
  static constexpr float kStep = 0.2f;      // units per fixed step at full input
  static constexpr float kBound = 100.0f;   // beyond it the rig is put back
  static constexpr float kPutBack = 99.0f;  // where it is put back to

  Ref<Joystick> joystick;  // the on-screen joystick

  void fields(FieldVisitor& v) override { field(v, "joystick", joystick, kRequired); }
  void onFixedStep() override;
};

}  // namespace zd
