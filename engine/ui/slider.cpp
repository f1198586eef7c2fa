/*
 * Keeps a number between two limits and maps it to and from a rectangle's width. Presses and drags
 * go through setFromScreen() to setValue(), which clamps and calls the bindings only on a change;
 * the drawing rectangles read the value back through normalizedValue().
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"

namespace zd {

void Slider::fields(FieldVisitor& v) {
  field(v, "interactable", interactable);
  field(v, "minValue", minValue);
  field(v, "maxValue", maxValue);
  field(v, "wholeNumbers", wholeNumbers);
  field(v, "value", value_);
  field(v, "onValueChanged", onValueChanged);
  field(v, "fillColor", fillColor);
  field(v, "handleColor", handleColor);
}

void Slider::onCreate() { value_ = clamped(value_); }

float Slider::clamped(float value) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // std::clamp needs its lower bound first, hence the sorted limits. NaN or infinity becomes the
  // lower one.
  const float v = std::clamp(std::isfinite(value) ? value : lo, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float value) {
  const float v = clamped(value);
  if (v == value_) return;
  // Stored before the bindings run, so a binding that sets the same value again returns early
  // instead of looping.
  value_ = v;
  invokeAll(onValueChanged, *this, v);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero below.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

UiRect Slider::fillRect(const UiRect& rect) const { return {rect.min, {rect.size.x * normalizedValue(), rect.size.y}}; }

UiRect Slider::handleRect(const UiRect& rect) const {
  const float side = rect.size.y;
  const glm::vec2 centre(rect.min.x + rect.size.x * normalizedValue(), rect.centre().y);
  return {centre - glm::vec2(side * 0.5f), glm::vec2(side)};
}

void Slider::onPointerDown(const PointerEvent& event) { setFromScreen(event.position); }
void Slider::onPointerDrag(const PointerEvent& event) { setFromScreen(event.position); }

void Slider::setFromScreen(glm::vec2 screen) {
  const RectTransform* rt = entity().getComponent<RectTransform>();
  if (!interactable || !rt) return;
  const UiFrame f = rt->frame();
  if (f.local.size.x <= 0.0f) return;
  const glm::vec2 p = f.toLocalPoint(screen);
  if (!std::isfinite(p.x)) return;
  const float t = std::clamp((p.x - f.local.min.x) / f.local.size.x, 0.0f, 1.0f);
  // Also works with reversed limits: from 10 to 0, t = 0.25 gives 7.5.
  setValue(minValue + t * (maxValue - minValue));
}

}  // namespace zd
