#pragma once
// Image: a named sprite (or a plain quad when the name is empty) tinted by a colour, drawn in its
// entity's rectangle. Sprites are looked up by name by the renderer. With raycastTarget on, the
// image catches pointers: what lies beneath it gets no press or click.

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"

namespace zd {

class Image : public Component {
 public:
  std::string sprite;         // sprite name; "" draws the colour alone
  glm::vec4 color{1.0f};      // tint; alpha is opacity
  bool raycastTarget = true;  // catches pointers

  void fields(FieldVisitor& v) override {
    field(v, "sprite", sprite);
    field(v, "color", color);
    field(v, "raycastTarget", raycastTarget);
  }
};

}  // namespace zd
