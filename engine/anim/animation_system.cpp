/*
 * Advances enabled clips in the order they were added. It holds plain pointers it does not own, so
 * a clip must be removed before it is destroyed.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/anim_clip.h"

namespace zd {

void AnimationSystem::lateFrame(float dt) {
  for (AnimClip* clip : clips_)
    if (clip->isActiveAndEnabled()) clip->advance(dt);
}

void AnimationSystem::add(AnimClip& clip) {
  // A clip listed twice would advance by twice dt each frame.
  if (std::find(clips_.begin(), clips_.end(), &clip) == clips_.end()) clips_.push_back(&clip);
}

void AnimationSystem::remove(AnimClip& clip) { std::erase(clips_, &clip); }

}  // namespace zd
