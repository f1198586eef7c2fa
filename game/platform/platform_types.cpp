#include "game/platform/platform_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerGamePlatformTypes() {}

}  // namespace zd
