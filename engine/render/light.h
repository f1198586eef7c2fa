#pragma once
// Light: the directional sun. It shines along its entity's forward axis (+z of its world
// rotation). The renderer uses the first active, enabled light of the scene; with none the
// scene is lit by the ambient term alone.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace zd {

class Light : public Component {
 public:
  glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;          // multiplies the colour; 0 leaves only the ambient light
  bool shadows = true;             // casts shadows from mesh renderers that cast them
  glm::vec4 ambient{0.35f, 0.38f, 0.45f, 1.0f};  // light that reaches every surface
  float shadowDistance = 60.0f;    // metres in front of the camera that get shadows

  void fields(FieldVisitor& v) override {
    field(v, "color", color);
    field(v, "intensity", intensity);
    field(v, "shadows", shadows);
    field(v, "ambient", ambient);
    field(v, "shadowDistance", shadowDistance);
  }

  // The unit direction the light travels in, in world space.
  glm::vec3 direction() const;
};

}  // namespace zd
