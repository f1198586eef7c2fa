#include "engine/render/gl/ui_shape_split.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

int piecesHolding(const ShapePieces& split, glm::vec2 uv) {
  int n = 0;
  for (int i = 0; i < split.count; ++i) {
    const ShapePiece& p = split.pieces[i];
    n += uv.x >= p.lo.x && uv.x < p.hi.x && uv.y >= p.lo.y && uv.y < p.hi.y;
  }
  return n;
}

// The pieces tile the quad: every point of it lies in exactly one piece, for shapes long, tall,
// square, at the corner radius's cap and just big enough to split; small shapes stay whole.
TEST(UiShapeSplit, PiecesTileTheQuadAndSmallShapesStayWhole) {
  struct Case {
    SplitShape shape;
    glm::vec2 halfSize;
    int pieces;
  };
  const Case cases[] = {
      {SplitShape::RoundedRect, {300, 60}, 11}, {SplitShape::RoundedRect, {40, 200}, 11},
      {SplitShape::RoundedRect, {8, 8}, 11},    {SplitShape::RoundedRect, {7.9f, 100}, 1},
      {SplitShape::Circle, {100, 100}, 5},      {SplitShape::Circle, {260, 210}, 5},
      {SplitShape::Circle, {8, 30}, 5},         {SplitShape::Circle, {5, 5}, 1},
  };
  for (const Case& c : cases) {
    const ShapePieces split = splitShape(c.shape, c.halfSize);
    EXPECT_EQ(split.count, c.pieces);
    int insides = 0;
    for (int i = 0; i < split.count; ++i) insides += split.pieces[i].inside;
    EXPECT_EQ(insides > 0, c.pieces > 1);
    for (float v = 0.0005f; v < 1.0f; v += 0.013f)
      for (float u = 0.0005f; u < 1.0f; u += 0.017f)
        ASSERT_EQ(piecesHolding(split, {u, v}), 1) << "half size " << c.halfSize.x << " x " << c.halfSize.y << " at "
                                                   << u << ", " << v;
  }
}

}  // namespace
}  // namespace zd
