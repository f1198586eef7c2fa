#pragma once

namespace zd {

// Registers the component types of game/monsters/ with the TypeRegistry.
void registerGameMonstersTypes();

}  // namespace zd
