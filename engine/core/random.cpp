/*
 * Draws all its numbers from one shared Mersenne Twister with a fixed starting seed, so repeating
 * the calls repeats the results.
 */
#include "engine/core/random.h"

#include <random>

namespace zd {

namespace {
std::mt19937& engine() {
  static std::mt19937 e(5489u);
  return e;
}
}  // namespace

void Random::seed(std::uint32_t s) { engine().seed(s); }

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the minus one.
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(engine());
}

float Random::value() {
  // 2^24 + 1 evenly spaced values from 0 to 1, both ends included.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
  return static_cast<float>(d(engine())) / static_cast<float>(kSteps);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  const float v = min + (max - min) * value();
  // Rounding can carry the sum just past max.
  return v > max ? max : v;
}

}  // namespace zd
