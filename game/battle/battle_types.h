#pragma once

namespace zd {

// Registers the component types of game/battle/ with the TypeRegistry.
void registerGameBattleTypes();

}  // namespace zd
