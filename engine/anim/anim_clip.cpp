/*
 * Runs the shared life of a clip: enabling adds it to the scene's AnimationSystem, whose advance()
 * calls find the animator and hand over to the subclass's play(). Subclasses bracket a move with
 * leaveRest and reachRest, which keep `moving_` true exactly while the clip holds its target.
 */
#include "engine/anim/anim_clip.h"

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/content_check.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace zd {

void AnimClip::onEnable() { scene().system<AnimationSystem>().add(*this); }

void AnimClip::onDisable() {
  // A clip switched off mid-move puts its target back; a target being destroyed is left alone.
  Entity* e = targetEntity();
  if (moving_ && e && !e->isDestroying()) reachRest(e->transform());
  if (auto* system = scene().findSystem<AnimationSystem>()) system->remove(*this);
}

Entity* AnimClip::targetEntity() const { return target ? target.get() : &entity(); }

void AnimClip::advance(float dt) {
  Entity* e = targetEntity();
  if (!e || e->isDestroying()) return;
  // Kept once found; the search repeats each frame until then.
  if (!animator) animator = entity().getComponentInParent<Animator>();
  if (!animator || !animator->isActiveAndEnabled()) return;
  play(*animator, e->transform(), dt);
}

void AnimClip::checkContent(ContentCheck& check) const {
  if (!fullPoseEvent.empty()) check.call("fullPoseEvent", &entity(), {}, fullPoseEvent);
}

void AnimClip::reachFullPose() {
  if (fullPoseEvent.empty()) return;
  // Refs first: a receiver may add or remove components while it runs.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : entity().components())
    if (c->type().method(fullPoseEvent)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    Log::write("{0}: no component takes the animation event {1}", entity().path(), fullPoseEvent);
    return;
  }
  // Each Ref is tested again, as an earlier receiver may have removed a later one.
  for (const Ref<Component>& c : receivers)
    if (c) c->call(fullPoseEvent);
}

// Repeated calls do nothing, or a pose from mid-move would replace the rest pose.
void AnimClip::leaveRest(const Transform& t) {
  if (moving_) return;
  moving_ = true;
  restPosition = t.localPosition;
  restRotation = t.localRotation;
}

void AnimClip::reachRest(Transform& t) {
  restore(t);
  moving_ = false;
}

}  // namespace zd
