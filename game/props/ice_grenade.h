#pragma once
// Prop冰手榴弹: the ice grenade. 3 s after its drop it bursts into frost; for 3 s every hostile
// monster entering its box volume is slowed to a tenth of its speed and tinted cyan for 4 s,
// and during the first 0.6 s also loses `damageValue`. A monster already slowed only has its
// slow set to 4 s. Hooks: onFirstFrame, onTriggerEnter; "explosion", "timedamageValue" and
// "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Prop冰手榴弹 : public FusedProp {
 public:
  std::string summary() const override;
  static constexpr float kFuse = 3.0f;       // seconds
  static constexpr float kLinger = 3.0f;     // seconds
  static constexpr float kHarmful = 0.6f;    // seconds after the explosion that it still hurts
  static constexpr float kSlow = 4.0f;       // seconds
  static constexpr float kSlowdown = 0.1f;   // share of the speed kept

  // damageValue: per hit; 0 from 0.6 s after the explosion.
  Prop冰手榴弹() : FusedProp(kFuse) {}
  void onTriggerEnter(Collider& other) override;
  void explosion();
  void timedamageValue();  // from now on it only slows
};

}  // namespace zd
