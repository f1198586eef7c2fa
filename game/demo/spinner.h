#pragma once
// Spinner: the demo scene's component. Turns its entity around y and logs a line once a second
// through a repeating delayed call; counts its ticks.

#include "engine/core/component.h"

namespace zd {

class Spinner : public Component {
 public:
  float degreesPerSecond = 90.0f;
  std::string label = "spinner";
  Ref<Entity> partner;  // another entity, logged with each tick when set
  int ticks = 0;

  void fields(FieldVisitor& v) override {
    field(v, "degreesPerSecond", degreesPerSecond);
    field(v, "label", label);
    field(v, "partner", partner);
    field(v, "ticks", ticks);
  }
  void onFirstFrame() override;
  void onFrame() override;
  void Tick();
};

}  // namespace zd
