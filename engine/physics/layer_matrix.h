#pragma once
// LayerMatrix: which entity layers (0..31) may touch. Everything touches everything unless the
// scene's "physics" config says otherwise:
//
//   "config": {"physics": {
//     "layers": {"Monster": 8, "Sensor": 9},      // optional names for layer numbers
//     "ignore": [["Sensor", "Sensor"], [8, 0]]    // pairs of layers (names or numbers) that never touch
//   }}
//
// A bad entry (an unknown name, a number outside 0..31, a malformed pair) is logged with what is
// wrong and skipped; the rest of the matrix still applies.

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace zd {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { masks_.fill(~0u); }
  // Reads the scene's "physics" config (null gives the all-touching matrix).
  static LayerMatrix fromConfig(const nlohmann::json& physics);

  bool touches(int a, int b) const { return valid(a) && valid(b) && (masks_[a] >> b & 1u); }
  // The layers that `layer` touches, one bit each; 0 for a layer outside 0..31.
  std::uint32_t mask(int layer) const { return valid(layer) ? masks_[layer] : 0u; }
  void ignore(int a, int b);

  static bool valid(int layer) { return layer >= 0 && layer < kLayers; }

 private:
  std::array<std::uint32_t, kLayers> masks_;
};

}  // namespace zd
