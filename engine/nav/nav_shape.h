#pragma once
// NavShape: the box that a NavSurface or NavObstacle gives the scene's nav-mesh. The box is
// `size` across, centred on `center` in the entity's local space, and follows the entity's
// world pose and scale. The nav-mesh reads these boxes once, when it is built.

#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace zd {

class NavShape : public Component {
 public:
  glm::vec3 center{0.0f};  // local units
  glm::vec3 size{1.0f};    // local units, edge lengths

  void fields(FieldVisitor& v) override {
    field(v, "center", center);
    field(v, "size", size);
  }

  // The eight corners in world space; bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
  std::array<glm::vec3, 8> worldCorners() const;
};

// Ground that agents walk on: the top of the box is walkable where it is flat enough.
class NavSurface final : public NavShape {};

// A building or other solid: its whole volume is cut out of the nav-mesh, with a margin of the
// agents' radius around it.
class NavObstacle final : public NavShape {};

}  // namespace zd
