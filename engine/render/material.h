#pragma once
// Material: a renderer's own colour and named float properties ("_Cutoff" drives the dissolve:
// 0 shows the object whole, 1 hides it; "_Flash" lifts it toward white, 0 not at all, 1 fully).
// Every renderer holds its own instance, so changing one never affects another renderer made from
// the same content.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/fields.h"

namespace zd {

struct MaterialFloat {
  std::string name;
  float value = 0.0f;

  void fields(FieldVisitor& v) {
    field(v, "name", name);
    field(v, "value", value);
  }
};

class Material {
 public:
  glm::vec4 color{1.0f};             // linear RGBA, multiplies the lighting
  std::vector<MaterialFloat> floats;  // named properties, in content order

  void fields(FieldVisitor& v) {
    field(v, "color", color);
    field(v, "floats", floats);
  }

  // Sets a property, adding it when the material has none of that name.
  void setFloat(std::string_view name, float value);
  // The property's value, or `fallback` when the material has none of that name.
  float getFloat(std::string_view name, float fallback = 0.0f) const;
  bool hasFloat(std::string_view name) const;
};

}  // namespace zd
