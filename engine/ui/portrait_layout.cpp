#include "engine/ui/portrait_layout.h"

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace zd {

void PortraitLayout::fields(FieldVisitor& v) { placementFields(v, *this); }

void PortraitLayout::onCreate() {
  const auto* rect = entity().getComponent<RectTransform>();
  if (!rect) return;
  copyPlacement(*rect, landscape_);
  captured_ = true;
  follow();
}

void PortraitLayout::follow() {
  auto* rect = entity().getComponent<RectTransform>();
  if (!captured_ || !rect || Canvas::portrait() == portraitShown_) return;
  portraitShown_ = Canvas::portrait();
  if (portraitShown_) {
    copyPlacement(*this, *rect);
  } else {
    copyPlacement(landscape_, *rect);
  }
}

}  // namespace zd
