#pragma once
// Splitting a UI shape for the UI pass: software GL pays per pixel for a shape's outline sums,
// but most of a circle's or a rounded rectangle's pixels lie well inside it, where the shape
// covers them fully and the plain colour program draws them the same. splitShape cuts the
// shape's quad into pieces that tile it exactly, each inside (coverage 1 on every pixel) or on
// the band along the outline, in the quad's uv space (0..1 from its bottom-left corner).

#include <array>

#include <glm/glm.hpp>

namespace zd {

enum class SplitShape { Circle, RoundedRect };

// The rounded rectangle's corner radius in pixels for a shape of `halfSize` pixels; the shader
// is built with the same two numbers.
constexpr float kCornerFraction = 0.35f;  // of the shorter half side
constexpr float kCornerMaxRadius = 18.0f;  // pixels
float roundedRectRadius(glm::vec2 halfSize);

struct ShapePiece {
  glm::vec2 lo, hi;  // uv
  bool inside;       // every pixel fully covered
};

struct ShapePieces {
  std::array<ShapePiece, 11> pieces{};
  int count = 0;
};

// The pieces of a `shape` quad of `halfSize` screen pixels: the whole quad as one outline piece
// when the shape is too small for an inside worth drawing apart.
ShapePieces splitShape(SplitShape shape, glm::vec2 halfSize);

}  // namespace zd
