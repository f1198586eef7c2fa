/*
 * Steps a 0..1 progress up or down with the parameter and rebuilds the rotation from the rest pose
 * each frame, so rounding never accumulates.
 */
#include "engine/anim/fall_clip.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"

namespace zd {

void FallClip::play(const Animator& a, Transform& t, float dt) {
  const bool on = a.getBool(parameter);
  if (atRest() && !on) return;
  leaveRest(t);
  const float change = dt / std::max(duration, 1e-3f);
  const float before = progress_;
  progress_ = std::clamp(progress_ + (on ? change : -change), 0.0f, 1.0f);
  // Comparing with the value before the step reports the full pose once on arrival, not on every
  // frame held there.
  if (before < 1.0f && progress_ >= 1.0f) reachFullPose();
  if (progress_ <= 0.0f) {
    reachRest(t);
    return;
  }
  t.localRotation = restRotation * glm::angleAxis(glm::radians(angle * ease(progress_)), unitAxis(axis));
}

void FallClip::restore(Transform& t) { t.localRotation = restRotation; }

}  // namespace zd
