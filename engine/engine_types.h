#pragma once

namespace zd {

// Registers every component type of the engine layer with the TypeRegistry. Idempotent.
void registerEngineTypes();

}  // namespace zd
