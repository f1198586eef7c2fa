#pragma once
// Prop手榴弹: the grenade. 3 s after it is dropped it explodes; for the one second its sphere
// volume is on, every hostile monster entering it loses `damageValue`, once per entry. Hooks:
// onFirstFrame (the fuse), onTriggerEnter; "explosion" and "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Prop手榴弹 : public FusedProp {
 public:
  static constexpr float kFuse = 3.0f;    // seconds
  static constexpr float kLinger = 1.0f;  // seconds
  static constexpr float kShake = 0.5f;   // blast strength, 0 to 1

  bool isstart = false;  // exploded: it hurts only from then on

  Prop手榴弹() : FusedProp(kFuse) {}
  void fields(FieldVisitor& v) override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
