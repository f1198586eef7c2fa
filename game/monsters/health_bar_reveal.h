#pragma once
// HealthBarReveal: a monster's health bar shows only after a hit, so a crowd is not hidden under
// a wall of bars: hidden at full health, shown for `showSeconds` after its value last fell, and
// hidden once the monster has no health left. It sits on the bar's canvas, above the bar, and
// switches the bar's entity on and off. Hooks: onFrame.

#include "engine/core/component.h"
#include "engine/ui/slider.h"

namespace zd {

class HealthBarReveal : public Component {
 public:
  Ref<Slider> bar;
  float showSeconds = 3.0f;  // shown this long after each hit

  void fields(FieldVisitor& v) override {
    field(v, "bar", bar);
    field(v, "showSeconds", showSeconds);
  }
  void onFrame() override;

 private:
  float lastValue_ = 0.0f;
  bool seen_ = false;     // lastValue_ holds a value read
  float showing_ = 0.0f;  // seconds left to show
};

}  // namespace zd
