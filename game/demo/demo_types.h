#pragma once

namespace zd {

// Registers the component types of game/demo/ with the TypeRegistry.
void registerGameDemoTypes();

}  // namespace zd
