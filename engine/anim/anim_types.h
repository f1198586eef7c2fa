#pragma once

namespace zd {

// Registers the component types of engine/anim/ with the TypeRegistry.
void registerAnimTypes();

}  // namespace zd
