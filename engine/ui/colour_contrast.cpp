/*
 * Undoes the sRGB curve per channel, weighs the channels into a luminance and compares two of
 * those.
 */
#include "engine/ui/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {
float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float relativeLuminance(const glm::vec3& c) {
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(const glm::vec3& a, const glm::vec3& b) {
  const float la = relativeLuminance(a), lb = relativeLuminance(b);
  // Larger over smaller, so the order of the arguments does not matter; black gives 0.05, never a
  // zero divisor.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace zd
