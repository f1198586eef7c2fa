#pragma once

namespace zd {

// Registers the component types of game/platform/ with the TypeRegistry.
void registerGamePlatformTypes();

}  // namespace zd
