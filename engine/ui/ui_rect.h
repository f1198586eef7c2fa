#pragma once
// UiRect and UiFrame: the geometry the UI layout works in. A frame maps an element's local space
// (origin at its pivot, units of the canvas' reference resolution) to screen pixels (origin at the
// bottom-left corner, y up).

#include <array>
#include <glm/glm.hpp>

namespace zd {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 centre() const { return min + size * 0.5f; }
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  // Whether the two share any area (touching edges do not).
  bool overlaps(const UiRect& o) const {
    return min.x < o.max().x && o.min.x < max().x && min.y < o.max().y && o.min.y < max().y;
  }
};

struct UiFrame {
  glm::mat3 toScreen{1.0f};  // local point -> screen pixel (affine)
  UiRect local;              // the element's rectangle in its local space

  glm::vec2 toScreenPoint(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }
  glm::vec2 toLocalPoint(glm::vec2 screen) const;
  bool containsScreenPoint(glm::vec2 screen) const { return local.contains(toLocalPoint(screen)); }
  // Corners in screen pixels: bottom-left, bottom-right, top-right, top-left.
  std::array<glm::vec2, 4> screenCorners() const;
};

}  // namespace zd
