#pragma once
// FallClip: while its bool parameter is on, turns the target over by `angle` about its own
// `axis` within `duration` seconds (a body collapsing) and holds it there; turned off, it rises
// back the same way. While away from rest it owns the target's local rotation only, so the body
// keeps the position it falls at.

#include "engine/anim/anim_clip.h"

namespace zd {

class FallClip : public AnimClip {
 public:
  glm::vec3 axis{1.0f, 0.0f, 0.0f};  // in the target's own space; +x tips it forward
  float angle = 90.0f;               // degrees
  float duration = 0.6f;             // seconds

  void fields(FieldVisitor& v) override {
    AnimClip::fields(v);
    field(v, "axis", axis);
    field(v, "angle", angle);
    field(v, "duration", duration);
  }

 protected:
  void play(const Animator& a, Transform& t, float dt) override;
  void restore(Transform& t) override;

 private:
  float progress_ = 0.0f;  // 0 standing .. 1 fallen
};

}  // namespace zd
