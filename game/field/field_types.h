#pragma once

namespace zd {

// Registers the component types of game/field/ with the TypeRegistry.
void registerGameFieldTypes();

}  // namespace zd
