#pragma once
// SwingClip: while its bool parameter is on, swings the target (a weapon) out along an arc and
// back, once per `period`: the target turns by up to `angle` about `axis` through `pivot`, easing
// out and in. Turned off, the target goes back to rest along the same arc without swinging out
// again. While swinging it owns the target's local position and rotation.

#include "engine/anim/anim_clip.h"

namespace zd {

class SwingClip : public AnimClip {
 public:
  glm::vec3 pivot{0.0f};             // in the target's parent space
  glm::vec3 axis{1.0f, 0.0f, 0.0f};  // in the target's parent space
  float angle = 90.0f;               // degrees at the far end of the arc
  float period = 1.0f;               // seconds for one swing out and back

  void fields(FieldVisitor& v) override {
    AnimClip::fields(v);
    field(v, "pivot", pivot);
    field(v, "axis", axis);
    field(v, "angle", angle);
    field(v, "period", period);
  }

 protected:
  void play(const Animator& a, Transform& t, float dt) override;
  void restore(Transform& t) override;

 private:
  float phase_ = 0.0f;  // 0..1 through the current swing; 0.5 is the far end
};

}  // namespace zd
