/*
 * Enters the two shape types and the agent into the shared registry, each under its own class
 * name.
 */
#include "engine/nav/nav_types.h"

#include "engine/core/type_registry.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_shape.h"

namespace zd {

void registerNavTypes() {
  auto& types = TypeRegistry::instance();
  types.component<NavSurface>("NavSurface");
  types.component<NavObstacle>("NavObstacle");
  types.component<NavAgent>("NavAgent");
}

}  // namespace zd
