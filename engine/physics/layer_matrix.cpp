/*
 * Builds the table of which layers may touch from the scene's physics config. fromConfig starts
 * with everything touching, collects the layer names, then clears bits for each pair under
 * "ignore". Bad entries are logged and skipped, so one mistake does not lose the others.
 */
#include "engine/physics/layer_matrix.h"

#include <map>
#include <string>

#include "engine/core/log.h"

namespace zd {

namespace {

using json = nlohmann::json;

// A layer given by number or by a name from "layers"; -1 (after logging) when it is neither.
int layerOf(const json& v, const std::map<std::string, int>& names) {
  if (v.is_number_integer()) {
    const int layer = v.get<int>();
    if (LayerMatrix::valid(layer)) return layer;
  } else if (v.is_string()) {
    auto it = names.find(v.get<std::string>());
    if (it != names.end()) return it->second;
  }
  Log::write("physics config: ignore: {0} is not a layer", v.dump());
  return -1;
}

}  // namespace

void LayerMatrix::ignore(int a, int b) {
  if (!valid(a) || !valid(b)) return;
  // Both directions are cleared to keep the table symmetric: ignore(8, 0) clears bit 0 of
  // masks_[8] and bit 8 of masks_[0].
  masks_[a] &= ~(1u << b);
  masks_[b] &= ~(1u << a);
}

LayerMatrix LayerMatrix::fromConfig(const json& physics) {
  LayerMatrix m;
  if (physics.is_null()) return m;
  if (!physics.is_object()) {
    Log::write("physics config: expected an object, got {0}", physics.dump());
    return m;
  }
  std::map<std::string, int> names;
  // Names are read first because the pairs under "ignore" may use them.
  if (auto it = physics.find("layers"); it != physics.end()) {
    if (!it->is_object()) Log::write("physics config: layers: expected an object of name: number");
    if (it->is_object())
      for (auto& [name, value] : it->items()) {
        if (value.is_number_integer() && valid(value.get<int>())) {
          names[name] = value.get<int>();
        } else {
          Log::write("physics config: layers: {0} must be a number from 0 to 31", name);
        }
      }
  }
  if (auto it = physics.find("ignore"); it != physics.end()) {
    if (!it->is_array()) Log::write("physics config: ignore: expected an array of layer pairs");
    if (it->is_array())
      for (const json& pair : *it) {
        if (!pair.is_array() || pair.size() != 2) {
          Log::write("physics config: ignore: {0} is not a pair of layers", pair.dump());
          continue;
        }
        const int a = layerOf(pair[0], names);
        const int b = layerOf(pair[1], names);
        // Both sides are resolved before this test, so a pair with two bad layers logs both.
        if (a >= 0 && b >= 0) m.ignore(a, b);
      }
  }
  return m;
}

}  // namespace zd
