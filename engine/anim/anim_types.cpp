/*
 * Binds the animator and the clip types that read it to the names they are registered under, all
 * in one call on the shared registry.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/fall_clip.h"
#include "engine/anim/hover_clip.h"
#include "engine/anim/swing_clip.h"
#include "engine/core/type_registry.h"

namespace zd {

void registerAnimTypes() {
  auto& types = TypeRegistry::instance();
  types.component<Animator>("Animator");
  types.component<SwingClip>("SwingClip");
  types.component<FallClip>("FallClip");
  types.component<HoverClip>("HoverClip");
}

}  // namespace zd
