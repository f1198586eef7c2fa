#include "engine/ui/portrait_layout.h"

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace zd {

void PortraitLayout::fields(FieldVisitor& v) {
  field(v, "anchorMin", anchorMin);
  field(v, "anchorMax", anchorMax);
  field(v, "pivot", pivot);
  field(v, "anchoredPosition", anchoredPosition);
  field(v, "sizeDelta", sizeDelta);
  field(v, "scale", scale);
}

void PortraitLayout::onCreate() {
  const auto* rect = entity().getComponent<RectTransform>();
  if (!rect) return;
  landscape_ = {rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta, rect->scale};
  captured_ = true;
  follow();
}

void PortraitLayout::follow() {
  auto* rect = entity().getComponent<RectTransform>();
  if (!captured_ || !rect || Canvas::portrait() == portraitShown_) return;
  portraitShown_ = Canvas::portrait();
  const Placement p = portraitShown_ ? Placement{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale} : landscape_;
  rect->anchorMin = p.anchorMin;
  rect->anchorMax = p.anchorMax;
  rect->pivot = p.pivot;
  rect->anchoredPosition = p.anchoredPosition;
  rect->sizeDelta = p.sizeDelta;
  rect->scale = p.scale;
}

}  // namespace zd
