#pragma once
// Prop导弹: the missile. At its drop it turns nose down and stands 5 units below its carrier;
// 1.6 s later it explodes, and for one second every hostile monster entering its sphere volume
// loses `damageValue`, once per entry. Hooks: onFirstFrame, onTriggerEnter; "explosion" and
// "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Prop导弹 : public FusedProp {
 public:
  static constexpr float kFuse = 1.6f;    // seconds
  static constexpr float kLinger = 1.0f;  // seconds
  static constexpr float kDrop = 5.0f;    // units below the carrier
  static constexpr float kShake = 0.85f;  // blast strength, 0 to 1

  Prop导弹() : FusedProp(kFuse) {}
  void onFirstFrame() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
