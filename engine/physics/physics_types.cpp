/*
 * Registers the box, sphere and rigidbody components with the TypeRegistry, each under the name
 * that is passed as a string here.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace zd {

void registerPhysicsTypes() {
  auto& types = TypeRegistry::instance();
  types.component<BoxCollider>("BoxCollider");
  types.component<SphereCollider>("SphereCollider");
  types.component<Rigidbody>("Rigidbody");
}

}  // namespace zd
