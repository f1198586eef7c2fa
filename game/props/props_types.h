#pragma once

namespace zd {

// Registers the component types of game/props/ with the TypeRegistry.
void registerGamePropsTypes();

}  // namespace zd
