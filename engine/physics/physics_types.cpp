#include "engine/physics/physics_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerPhysicsTypes() {}

}  // namespace zd
