#include "engine/ui/toggle.h"

#include "engine/ui/click_feedback.h"

namespace zd {

void Toggle::fields(FieldVisitor& v) {
  field(v, "interactable", interactable);
  field(v, "isOn", isOn_);
  field(v, "onValueChanged", onValueChanged);
  field(v, "checkColor", checkColor);
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (!interactable) return;
  ClickFeedback::give();
  setIsOn(!isOn_);
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  invokeAll(onValueChanged, *this, on ? 1.0f : 0.0f);
}

}  // namespace zd
