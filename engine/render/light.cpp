/*
 * Reads the light's direction from its entity's transform on demand, storing nothing.
 */
#include "engine/render/light.h"

#include "engine/core/entity.h"

namespace zd {

glm::vec3 Light::direction() const { return glm::normalize(entity().transform().forward()); }

}  // namespace zd
