/*
 * Turns anchors, pivot, offset, rotation and scale into a rectangle and a matrix from local space
 * to the screen. childFrame takes its box from anchorBox and multiplies onto the parent's matrix,
 * so rotation and scale compound down the tree.
 */
#include "engine/ui/ui_layout.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace zd {

namespace {

glm::mat3 translation(glm::vec2 t) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

glm::mat3 rotationScale(float degrees, glm::vec2 scale) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r);
  const float s = std::sin(r);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
  return m;
}

}  // namespace

UiRect anchorBox(const RectTransform& rect, const UiRect& parent) {
  return {parent.min + rect.anchorMin * parent.size, (rect.anchorMax - rect.anchorMin) * parent.size};
}

UiFrame childFrame(const UiFrame& parent, const RectTransform& rect) {
  // Example: in a parent 800 wide starting at -400, anchors 0 to 1 and a sizeDelta of -20 give a
  // width of 780; with pivot 0.5 the pivot lands at 0 and local.min at -390.
  const UiRect box = anchorBox(rect, parent.local);
  const glm::vec2 size = box.size + rect.sizeDelta;
  const glm::vec2 pivotPoint = box.min + box.size * rect.pivot + rect.anchoredPosition;
  UiFrame f;
  // The rightmost factor applies first: scale and turn about the pivot, then move; swapped, the
  // offset would be turned too.
  f.toScreen = parent.toScreen * translation(pivotPoint) * rotationScale(rect.rotation, glm::vec2(rect.scale));
  f.local = {-rect.pivot * size, size};
  return f;
}

UiFrame parentFrameOf(const Entity& entity) {
  for (const Entity* e = entity.parent(); e; e = e->parent()) {
    if (auto* canvas = e->getComponent<Canvas>()) return canvas->frame();
    if (auto* rect = e->getComponent<RectTransform>()) return rect->frame();
  }
  return Canvas::frameFor(Canvas::kDefaultReference);
}

}  // namespace zd
