/*
 * Turns the drag of one pointer into a vector of length 0 to 1. A press claims the stick, and
 * until that pointer lifts or the component is disabled, others are ignored. The raw vector is
 * stored and places the handle; dead zone and snapping apply only when an axis is read, so the
 * handle still follows the finger inside the dead zone.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"

namespace zd {

namespace {

const float kSnapSine = std::sin(glm::radians(22.5f));

// The shorter side sets the radius, so the circle fits a rectangle that is not square.
float radiusOf(const UiRect& rect, float range) { return 0.5f * std::min(rect.size.x, rect.size.y) * range; }

}  // namespace

void Joystick::fields(FieldVisitor& v) {
  field(v, "handleRange", handleRange);
  field(v, "deadZone", deadZone);
  field(v, "snapX", snapX);
  field(v, "snapY", snapY);
  field(v, "handleColor", handleColor);
}

void Joystick::onDisable() {
  input_ = glm::vec2(0.0f);
  pointer_ = -1;
}

float Joystick::shaped(float value, bool snap) const {
  const float length = glm::length(input_);
  // The dead zone tests the whole vector, not one axis, so a small sideways part of a strong push
  // still counts.
  if (length <= deadZone || length == 0.0f) return 0.0f;
  // With both axes snapped, (0.9, 0.3) has length 0.95 and a threshold of 0.36: x reads 1, y reads
  // 0.
  if (!snap) return value;
  // Pointing within 22.5 degrees of the other axis reads 0 on this one.
  if (std::abs(value) < length * kSnapSine) return 0.0f;
  return value > 0.0f ? 1.0f : -1.0f;
}

float Joystick::horizontal() const { return shaped(input_.x, snapX); }
float Joystick::vertical() const { return shaped(input_.y, snapY); }

glm::vec2 Joystick::handlePosition(const UiRect& rect) const {
  return rect.centre() + input_ * radiusOf(rect, handleRange);
}

float Joystick::handleRadius(const UiRect& rect) const { return 0.5f * radiusOf(rect, 1.0f); }

void Joystick::setInputFromLocal(glm::vec2 localOffset, const UiRect& rect) {
  const float radius = radiusOf(rect, handleRange);
  // Written as a negation so that a NaN radius is refused too; a NaN in input_ would otherwise
  // reach both axes.
  if (!(radius > 0.0f) || !std::isfinite(localOffset.x) || !std::isfinite(localOffset.y)) {
    input_ = glm::vec2(0.0f);
    return;
  }
  input_ = localOffset / radius;
  // Beyond the rim only the direction is kept.
  if (glm::length(input_) > 1.0f) input_ = glm::normalize(input_);
}

void Joystick::onPointerDown(const PointerEvent& event) {
  if (pointer_ >= 0) return;  // held by another pointer
  pointer_ = event.pointerId;
  follow(event);
}

void Joystick::onPointerDrag(const PointerEvent& event) {
  if (event.pointerId == pointer_) follow(event);
}

void Joystick::onPointerUp(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  pointer_ = -1;
  input_ = glm::vec2(0.0f);
}

void Joystick::follow(const PointerEvent& event) {
  const RectTransform* rt = entity().getComponent<RectTransform>();
  if (!rt) return;
  const UiFrame f = rt->frame();
  setInputFromLocal(f.toLocalPoint(event.position) - f.local.centre(), f.local);
}

}  // namespace zd
