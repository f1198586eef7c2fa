#pragma once

namespace zd {

// Registers the component types of game/persistence/ with the TypeRegistry.
void registerGamePersistenceTypes();

}  // namespace zd
