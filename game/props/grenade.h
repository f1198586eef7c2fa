#pragma once
// Prop手榴弹: the grenade. 3 s after it is dropped it explodes; for the one second its sphere
// volume is on, every hostile monster entering it loses `damageValue`, once per entry. Hooks:
// onFirstFrame (the fuse), onTriggerEnter; "explosion" and "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Prop手榴弹 : public Prop {
 public:
  static constexpr float kFuse = 3.0f;    // seconds
  static constexpr float kLinger = 1.0f;  // seconds

  Ref<Entity> tselfexplosion;  // the explosion effect; hidden until the explosion
  float damageValue = 0.0f;    // per hit
  bool isstart = false;        // exploded: it hurts only from then on

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
