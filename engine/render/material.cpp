/*
 * Finds properties by a linear search for the exact name, so the list keeps its order and the
 * first of two equal names wins. setFloat appends a missing name; the two reads leave the list
 * unchanged.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace zd {

void Material::setFloat(std::string_view name, float value) {
  auto it = std::find_if(floats.begin(), floats.end(), [&](const MaterialFloat& f) { return f.name == name; });
  if (it == floats.end())
    floats.push_back({std::string(name), value});
  else
    it->value = value;
}

float Material::getFloat(std::string_view name, float fallback) const {
  auto it = std::find_if(floats.begin(), floats.end(), [&](const MaterialFloat& f) { return f.name == name; });
  return it == floats.end() ? fallback : it->value;
}

bool Material::hasFloat(std::string_view name) const {
  return std::any_of(floats.begin(), floats.end(), [&](const MaterialFloat& f) { return f.name == name; });
}

}  // namespace zd
