#pragma once

namespace zd {

// Registers the component types of game/save_store/ with the TypeRegistry.
void registerGameSaveStoreTypes();

}  // namespace zd
