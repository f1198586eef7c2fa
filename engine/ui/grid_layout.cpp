#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"

namespace zd {

void GridLayout::layOut() {
  const auto* own = entity().getComponent<RectTransform>();
  if (!own) return;
  const UiRect area = own->rect();
  const glm::vec2 stride = cellSize + spacing;
  const int fitting = stride.x > 0.0f ? static_cast<int>((area.size.x + spacing.x) / stride.x) : columns;
  const int perRow = std::max(std::min(columns, fitting), 1);
  const float rowWidth = static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x;
  // Cell centres relative to the own pivot point, which is where a child anchored at the own
  // pivot sits with a zero anchored position.
  const glm::vec2 firstCentre(area.centre().x - rowWidth / 2.0f + cellSize.x / 2.0f,
                              area.min.y + area.size.y - cellSize.y / 2.0f);
  int index = 0;
  for (Entity* child : entity().transform().children()) {
    if (!child->activeSelf()) continue;
    auto* rect = child->getComponent<RectTransform>();
    if (!rect) continue;
    const glm::vec2 cell(static_cast<float>(index % perRow), static_cast<float>(index / perRow));
    rect->setLocalPosition(glm::vec3(firstCentre.x + cell.x * stride.x, firstCentre.y - cell.y * stride.y, 0.0f));
    ++index;
  }
}

}  // namespace zd
