#include "engine/engine_types.h"

#include "engine/physics/physics_types.h"
#include "engine/nav/nav_types.h"
#include "engine/anim/anim_types.h"
#include "engine/ui/ui_types.h"
#include "engine/audio/audio_types.h"
#include "engine/render/render_types.h"
#include "engine/platform/platform_types.h"

namespace zd {

void registerEngineTypes() {
  registerPhysicsTypes();
  registerNavTypes();
  registerAnimTypes();
  registerUiTypes();
  registerAudioTypes();
  registerRenderTypes();
  registerPlatformTypes();
}

}  // namespace zd
