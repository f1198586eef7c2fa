#pragma once

namespace zd {

// Registers the component types of game/economy/ with the TypeRegistry.
void registerGameEconomyTypes();

}  // namespace zd
