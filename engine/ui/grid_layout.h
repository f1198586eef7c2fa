#pragma once
// GridLayout: lays the active children of its entity out in rows, left to right and top to
// bottom, in hierarchy order, each child centred in a cell of `cellSize` with `spacing` between
// cells; a row holds `columns` cells, or as many as fit the entity's width when fewer do (at
// least one). A child that becomes active takes its place in the flow, and hidden children leave no
// gap. Rows start at the top of the entity's rectangle and are centred across it. Hook: onFrame
// (a change made before the frame shows laid out when it is drawn).

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace zd {

class GridLayout : public Component {
 public:
  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{20.0f};
  int columns = 1;

  void fields(FieldVisitor& v) override {
    field(v, "cellSize", cellSize);
    field(v, "spacing", spacing);
    field(v, "columns", columns);
  }
  void onFirstFrame() override { layOut(); }
  void onFrame() override { layOut(); }
  void layOut();
};

}  // namespace zd
