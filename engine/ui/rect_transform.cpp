/*
 * Turns anchors, pivot and offsets into a size, a position and a frame, asking for the parent's
 * frame again at each call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/entity.h"
#include "engine/ui/ui_layout.h"

namespace zd {

void RectTransform::fields(FieldVisitor& v) {
  placementFields(v, *this);
  field(v, "rotation", rotation);
}

glm::vec2 RectTransform::size() const { return anchorBox(*this, parentFrameOf(entity()).local).size + sizeDelta; }

void RectTransform::setSize(glm::vec2 newSize) {
  // The inverse of size(): an anchor box 200 wide and a wanted width of 150 give a sizeDelta of
  // -50.
  sizeDelta = newSize - anchorBox(*this, parentFrameOf(entity()).local).size;
}

UiRect RectTransform::rect() const {
  const glm::vec2 s = size();
  return {-pivot * s, s};
}

glm::vec3 RectTransform::localPosition() const {
  const UiRect box = anchorBox(*this, parentFrameOf(entity()).local);
  return glm::vec3(box.min + box.size * pivot + anchoredPosition, 0.0f);
}

void RectTransform::setLocalPosition(const glm::vec3& position) {
  const UiRect box = anchorBox(*this, parentFrameOf(entity()).local);
  // Solves localPosition() for the offset; the given z is dropped.
  anchoredPosition = glm::vec2(position) - (box.min + box.size * pivot);
}

UiFrame RectTransform::frame() const { return childFrame(parentFrameOf(entity()), *this); }

}  // namespace zd
