/*
 * Swaps the six placement fields of the RectTransform on the same entity between this component's
 * own values and the copy kept in landscape_.
 */
#include "engine/ui/portrait_layout.h"

#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"

namespace zd {

void PortraitLayout::fields(FieldVisitor& v) { placementFields(v, *this); }

bool PortraitLayout::captureLandscape() {
  const auto* rect = entity().getComponent<RectTransform>();
  // With nothing captured, the base class never calls show().
  if (!rect) return false;
  copyPlacement(*rect, landscape_);
  return true;
}

void PortraitLayout::show(bool portrait) {
  auto* rect = entity().getComponent<RectTransform>();
  if (!rect) return;
  if (portrait) {
    copyPlacement(*this, *rect);
  } else {
    copyPlacement(landscape_, *rect);
  }
}

}  // namespace zd
