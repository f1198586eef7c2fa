#include "engine/render/gl/ui_shape_split.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// The shaders' soft edge spans one pixel's change of the outline distance (at most about 1.4
// pixels diagonally, 2 where the distance bends); an inside piece keeps twice that away.
constexpr float kInsideMargin = 2.0f;  // pixels
// Below this half side a shape is drawn whole: its inside would save little.
constexpr float kSmallestSplit = 8.0f;  // pixels

void add(ShapePieces& out, glm::vec2 lo, glm::vec2 hi, bool inside) { out.pieces[out.count++] = {lo, hi, inside}; }

// A rounded rectangle of w x h pixels with corner radius r: the inside is a cross kept the margin
// off the straight sides and clear of the corner squares, the outline band the rest.
void splitRoundedRect(ShapePieces& out, glm::vec2 size, float r) {
  const float m = kInsideMargin, w = size.x, h = size.y;
  auto piece = [&](float x0, float y0, float x1, float y1, bool inside) {
    add(out, glm::vec2(x0, y0) / size, glm::vec2(x1, y1) / size, inside);
  };
  piece(0, 0, w, m, false);          // bottom strip
  piece(0, m, r, r, false);          // bottom corners
  piece(r, m, w - r, r, true);
  piece(w - r, m, w, r, false);
  piece(0, r, m, h - r, false);      // the middle, between the corners
  piece(m, r, w - m, h - r, true);
  piece(w - m, r, w, h - r, false);
  piece(0, h - r, r, h - m, false);  // top corners
  piece(r, h - r, w - r, h - m, true);
  piece(w - r, h - r, w, h - m, false);
  piece(0, h - m, w, h, false);      // top strip
}

// An ellipse filling its quad: the inside is the square inscribed in it, the margin in.
void splitCircle(ShapePieces& out, float shortHalf) {
  const float s = (1.0f - kInsideMargin / shortHalf) / std::sqrt(2.0f);  // half side, in units of the half size
  const float lo = 0.5f - 0.5f * s, hi = 0.5f + 0.5f * s;
  add(out, {0, 0}, {1, lo}, false);
  add(out, {0, lo}, {lo, hi}, false);
  add(out, {lo, lo}, {hi, hi}, true);
  add(out, {hi, lo}, {1, hi}, false);
  add(out, {0, hi}, {1, 1}, false);
}

}  // namespace

float roundedRectRadius(glm::vec2 halfSize) {
  return std::min(std::min(halfSize.x, halfSize.y) * kCornerFraction, kCornerMaxRadius);
}

ShapePieces splitShape(SplitShape shape, glm::vec2 halfSize) {
  ShapePieces out;
  const float shortHalf = std::min(halfSize.x, halfSize.y);
  if (shortHalf < kSmallestSplit) {
    add(out, {0, 0}, {1, 1}, false);
  } else if (shape == SplitShape::Circle) {
    splitCircle(out, shortHalf);
  } else {
    splitRoundedRect(out, 2.0f * halfSize, std::max(roundedRectRadius(halfSize), kInsideMargin));
  }
  return out;
}

}  // namespace zd
