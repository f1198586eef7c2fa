#pragma once
// Random: the engine's uniform random numbers, seedable for repeatable runs.

#include <cstdint>

namespace zd {

class Random {
 public:
  static void seed(std::uint32_t seed);
  // An integer in [min, maxExclusive); min itself when the range is empty.
  static int range(int min, int maxExclusive);
  // A float in [min, max], both ends included.
  static float range(float min, float max);
  // A float in [0, 1].
  static float value();
};

}  // namespace zd
