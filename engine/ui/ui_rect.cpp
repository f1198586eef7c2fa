#include "engine/ui/ui_rect.h"

#include <cmath>
#include <limits>

namespace zd {

glm::vec2 UiFrame::toLocalPoint(glm::vec2 screen) const {
  // A frame scaled to nothing has no inside: every point maps to NaN and tests outside.
  if (std::abs(glm::determinant(toScreen)) < 1e-12f) return glm::vec2(std::numeric_limits<float>::quiet_NaN());
  return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f));
}

std::array<glm::vec2, 4> UiFrame::screenCorners() const {
  const glm::vec2 lo = local.min;
  const glm::vec2 hi = local.max();
  return {toScreenPoint(lo), toScreenPoint({hi.x, lo.y}), toScreenPoint(hi), toScreenPoint({lo.x, hi.y})};
}

}  // namespace zd
