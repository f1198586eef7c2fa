/*
 * Runs each subsystem's registration in turn and installs the sound for clicks.
 */
#include "engine/engine_types.h"

#include "engine/physics/physics_types.h"
#include "engine/nav/nav_types.h"
#include "engine/anim/anim_types.h"
#include "engine/ui/ui_types.h"
#include "engine/audio/audio_types.h"
#include "engine/render/render_types.h"
#include "engine/platform/platform_types.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_library.h"
#include "engine/ui/click_feedback.h"

namespace zd {

void registerEngineTypes() {
  registerPhysicsTypes();
  registerNavTypes();
  registerAnimTypes();
  registerUiTypes();
  registerAudioTypes();
  registerRenderTypes();
  registerPlatformTypes();
  ClickFeedback::set([] {
    // The clip is looked up at each click rather than at registration, so it need not exist yet
    // when this runs; while none is found, the click stays silent.
    if (auto clip = ClipLibrary::instance().find("click")) AudioMixer::main().play(std::move(clip), 0.6f, false);
  });
}

}  // namespace zd
