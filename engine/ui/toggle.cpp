/*
 * Flips a stored state on a click, then updates the label and the bindings.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/click_feedback.h"

namespace zd {

void Toggle::fields(FieldVisitor& v) {
  field(v, "interactable", interactable);
  field(v, "isOn", isOn_);
  field(v, "onValueChanged", onValueChanged);
  field(v, "checkColor", checkColor);
  field(v, "stateLabel", stateLabel);
  field(v, "onLabel", onLabel);
  field(v, "offLabel", offLabel);
}

void Toggle::onPointerClick(const PointerEvent&) {
  // Returning here skips the click feedback as well as the change.
  if (!interactable) return;
  ClickFeedback::give();
  setIsOn(!isOn_);
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // State and label are both new before the bindings run, so a binding that reads isOn() sees the
  // new state.
  showState();
  invokeAll(onValueChanged, *this, on ? 1.0f : 0.0f);
}

void Toggle::showState() {
  if (stateLabel) stateLabel->text = isOn_ ? onLabel : offLabel;
}

}  // namespace zd
