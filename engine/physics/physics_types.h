#pragma once

namespace zd {

// Registers the component types of engine/physics/ with the TypeRegistry.
void registerPhysicsTypes();

}  // namespace zd
