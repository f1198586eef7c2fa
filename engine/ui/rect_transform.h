#pragma once
// RectTransform: the rectangle of a UI element, laid out inside its parent's rectangle. The parent
// is the nearest entity above with a RectTransform, or the Canvas at the top of the tree. The
// entity's Transform is not used by the UI layout.
//
// Layout, in the parent's local space (units of the canvas' reference resolution):
//   anchor box  = parent rect spanned by anchorMin..anchorMax (fractions of the parent rect)
//   size        = anchor box size + sizeDelta
//   pivot point = anchor box min + anchor box size * pivot + anchoredPosition
// The element's own space has its origin at the pivot point; scale and rotation apply about it
// and carry over to the children.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace zd {

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};             // fraction of the own rect
  glm::vec2 anchoredPosition{0.0f};  // pivot offset from its anchor reference point
  glm::vec2 sizeDelta{100.0f};       // size beyond the anchor box
  glm::vec3 scale{1.0f};             // x and y scale the element; z is kept for callers
  float rotation = 0.0f;             // degrees, counter-clockwise about the pivot

  void fields(FieldVisitor& v) override;

  // Reads and writes that go through the parent's rectangle (computed on demand).
  glm::vec2 size() const;        // the own rect's size
  void setSize(glm::vec2 size);  // changes sizeDelta
  UiRect rect() const;           // the own rect in its local space (min = -pivot * size)
  // The pivot point relative to the parent's pivot, in the parent's local space (z always 0).
  glm::vec3 localPosition() const;
  void setLocalPosition(const glm::vec3& position);  // changes anchoredPosition

  // Screen placement; valid for the screen size and layout of the moment of the call.
  UiFrame frame() const;
  bool containsScreenPoint(glm::vec2 screen) const { return frame().containsScreenPoint(screen); }
};

// The six fields that place a rectangle (all but rotation), under the RectTransform's names, for
// anything that holds them (a RectTransform, or a second placement kept for one).
template <class Placed>
void placementFields(FieldVisitor& v, Placed& p) {
  field(v, "anchorMin", p.anchorMin);
  field(v, "anchorMax", p.anchorMax);
  field(v, "pivot", p.pivot);
  field(v, "anchoredPosition", p.anchoredPosition);
  field(v, "sizeDelta", p.sizeDelta);
  field(v, "scale", p.scale);
}

template <class From, class To>
void copyPlacement(const From& from, To& to) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.anchoredPosition = from.anchoredPosition;
  to.sizeDelta = from.sizeDelta;
  to.scale = from.scale;
}

}  // namespace zd
