/*
 * Steps a 0..1 lift with the parameter and sets the height from the rest position, adding a sine
 * bob whose phase runs on its own clock.
 */
#include "engine/anim/hover_clip.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"

namespace zd {

void HoverClip::play(const Animator& a, Transform& t, float dt) {
  const bool on = a.getFloat(parameter) > 0.0f;
  if (atRest()) {
    if (!on) return;
    leaveRest(t);
    bobPhase_ = 0.0f;
  }
  const float change = dt / std::max(riseTime, 1e-3f);
  const float before = lift_;
  lift_ = std::clamp(lift_ + (on ? change : -change), 0.0f, 1.0f);
  if (before < 1.0f && lift_ >= 1.0f) reachFullPose();
  if (lift_ <= 0.0f) {
    reachRest(t);
    return;
  }
  bobPhase_ = std::fmod(bobPhase_ + dt / std::max(bobPeriod, 1e-3f), 1.0f);
  // Scaling by lift_ shrinks the bob to nothing near rest, so the target lands without a jump; at
  // lift 0.5 a bobHeight of 0.2 gives at most 0.1.
  const float bob = bobHeight * std::sin(glm::two_pi<float>() * bobPhase_) * lift_;
  t.localPosition.y = restPosition.y + height * ease(lift_) + bob;
}

void HoverClip::restore(Transform& t) { t.localPosition.y = restPosition.y; }

}  // namespace zd
