#pragma once
// HoverClip: while its float parameter is above 0, lifts the target `height` above its rest
// height within `riseTime` seconds and bobs it up and down there (a body taking off to fly);
// at 0 or below it sinks back. While away from rest it owns the target's local height (y) only;
// put it on a child (the model) when something else moves the entity up and down.

#include "engine/anim/anim_clip.h"

namespace zd {

class HoverClip : public AnimClip {
 public:
  float height = 2.0f;     // units above rest, in the parent's space
  float riseTime = 1.0f;   // seconds from rest to full height
  float bobHeight = 0.2f;  // units up and down around the hover height
  float bobPeriod = 2.0f;  // seconds per bob

  void fields(FieldVisitor& v) override {
    AnimClip::fields(v);
    field(v, "height", height);
    field(v, "riseTime", riseTime);
    field(v, "bobHeight", bobHeight);
    field(v, "bobPeriod", bobPeriod);
  }

 protected:
  void play(const Animator& a, Transform& t, float dt) override;
  void restore(Transform& t) override;

 private:
  float lift_ = 0.0f;      // 0 at rest .. 1 at full height
  float bobPhase_ = 0.0f;  // 0..1
};

}  // namespace zd
