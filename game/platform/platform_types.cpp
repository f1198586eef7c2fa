#include "game/platform/platform_types.h"

#include "engine/core/type_registry.h"
#include "game/platform/platform_init.h"

namespace zd {

void registerGamePlatformTypes() { registerPlatformInit(); }

}  // namespace zd
