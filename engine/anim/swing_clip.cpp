#include "engine/anim/swing_clip.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"

namespace zd {

void SwingClip::play(const Animator& a, Transform& t, float dt) {
  const bool on = a.getBool(parameter);
  if (atRest()) {
    if (!on) return;
    leaveRest(t);
    phase_ = 0.0f;
  }
  // Off on the way out: turn back at the same point of the arc.
  if (!on && phase_ < 0.5f) phase_ = 1.0f - phase_;
  const float before = phase_;
  phase_ += dt / std::max(period, 1e-3f);
  if (before < 0.5f && phase_ >= 0.5f) reachFullPose();
  if (phase_ >= 1.0f) {
    if (!on) {
      reachRest(t);
      return;
    }
    phase_ -= std::floor(phase_);
  }
  const float reach = 0.5f * (1.0f - std::cos(glm::two_pi<float>() * phase_));  // 0 at rest, 1 at the far end
  const glm::quat turn = glm::angleAxis(glm::radians(angle * reach), unitAxis(axis));
  t.localPosition = pivot + turn * (restPosition - pivot);
  t.localRotation = turn * restRotation;
}

void SwingClip::restore(Transform& t) {
  t.localPosition = restPosition;
  t.localRotation = restRotation;
}

}  // namespace zd
