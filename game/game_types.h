#pragma once

namespace zd {

// Registers every component type of the engine and of the game with the TypeRegistry. Idempotent.
void registerGameTypes();

}  // namespace zd
