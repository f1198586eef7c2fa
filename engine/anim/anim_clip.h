#pragma once
// AnimClip: the base of the procedural clips. A clip reads one parameter of its Animator (the
// nearest on its entity or above, unless `animator` is set) and moves the local transform of its
// target (its own entity unless `target` is set) away from the pose the target had when the clip
// started, and back. While a clip is at rest it leaves the target alone, so other code may move
// it; while it plays it owns the parts of the transform its header names.
//
// Clips advance once a frame, after the delayed calls and after navigation (AnimationSystem).
//
// Animation event: a clip with `fullPoseEvent` set calls that method by name (no argument) on
// every component of its own entity that registers it, each time the clip reaches its full pose
// (fallen, at full height, at the far end of a swing). A box's death fall calls "Death" so.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace zd {

class Transform;

class AnimClip : public Component {
 public:
  std::string parameter;   // the Animator parameter that drives the clip
  Ref<Entity> target;      // the entity moved; this entity when unset
  Ref<Animator> animator;  // when unset, the nearest Animator on this entity or above, found at first use
  std::string fullPoseEvent;  // method called on this entity's components at the full pose; "" for none

  void fields(FieldVisitor& v) override {
    field(v, "parameter", parameter);
    field(v, "target", target);
    field(v, "animator", animator);
    field(v, "fullPoseEvent", fullPoseEvent);
  }
  void checkContent(ContentCheck& check) const override;
  void onEnable() override;
  void onDisable() override;

  // One frame of `dt` seconds; the AnimationSystem calls it while the clip and its animator are
  // active and enabled.
  void advance(float dt);

 protected:
  // Moves the target `t` for a frame of `dt` seconds, reading the parameter from `a`.
  virtual void play(const Animator& a, Transform& t, float dt) = 0;
  // Puts the parts of the transform the clip owns back to rest.
  virtual void restore(Transform& t) = 0;

  // Takes the target's current local pose as the rest pose (once, when the clip leaves rest).
  void leaveRest(const Transform& t);
  // Back at rest: restores the pose and lets go of the target.
  void reachRest(Transform& t);
  bool atRest() const { return !moving_; }
  // Sends the animation event; the clips call it as they reach the full pose.
  void reachFullPose();
  // Smooth start and stop over 0..1.
  static float ease(float t) { return t * t * (3.0f - 2.0f * t); }
  // `axis` made unit length; +x when it is zero.
  static glm::vec3 unitAxis(const glm::vec3& axis) {
    return glm::length(axis) > 0.0f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
  }
  glm::vec3 restPosition{0.0f};
  glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};

 private:
  Entity* targetEntity() const;
  bool moving_ = false;
};

}  // namespace zd
