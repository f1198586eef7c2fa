/*
 * Turns a box given in local units into eight world corners, in the index order that the builder's
 * face table kBoxQuads relies on.
 */
#include "engine/nav/nav_shape.h"

#include "engine/core/entity.h"

namespace zd {

std::array<glm::vec3, 8> NavShape::worldCorners() const {
  const glm::mat4 world = entity().transform().worldMatrix();
  const glm::vec3 half = size * 0.5f;
  std::array<glm::vec3, 8> out;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    out[i] = glm::vec3(world * glm::vec4(center + half * sign, 1.0f));
  }
  return out;
}

}  // namespace zd
