#pragma once
// Prop鞭炮: the firecrackers. Their box volume is off until they go off 3 s after the drop;
// for the next 2 s every hostile monster entering the sparks loses `damageValue`, once per
// entry. The sparks show before the body goes. Hooks: onFirstFrame, onTriggerEnter;
// "explosion" and "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Prop鞭炮 : public FusedProp {
 public:
  static constexpr float kFuse = 3.0f;    // seconds
  static constexpr float kLinger = 2.0f;  // seconds

  Prop鞭炮() : FusedProp(kFuse) {}
  void onFirstFrame() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
