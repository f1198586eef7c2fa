#pragma once
// Prop毒气木桶: the poison gas barrel. It stands upright; 1 s after its drop it releases a gas
// cloud for 20 s. Hostile monsters inside take `damageValue` each time the barrel's interval
// accumulator passes 0.5 s; a monster that leaves the cloud takes `damageValue` at once and is
// poisoned for 8 s (a poison already running is restarted with its own damage). Hooks:
// onFirstFrame, onTriggerStay, onTriggerExit; "explosion" and "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Prop毒气木桶 : public FusedProp {
 public:
  std::string summary() const override;
  static constexpr float kFuse = 1.0f;      // seconds
  static constexpr float kLinger = 20.0f;   // seconds
  static constexpr float kInterval = 0.5f;  // seconds between hits in the cloud
  static constexpr float kPoison = 8.0f;    // seconds of poison after leaving

  // damageValue: per hit, in the cloud and of the poison.
  float timeDamageValue = 0.0f;  // seconds gathered by every stay report since the last hit

  Prop毒气木桶() : FusedProp(kFuse) {}
  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void explosion();
};

}  // namespace zd
