#pragma once
// 地雷: the land mine. It lies armed from the drop, its sphere volume on as the template sets
// it; the first hostile monster that steps on it loses `hurt`, the mine shows its blast and
// switches its volume off, and 10 s later its carrier goes. Hooks: onTriggerEnter; "GoodsDe" is
// called by name.

#include "game/props/prop.h"

namespace zd {

class 地雷 : public Prop {
 public:
  std::string summary() const override;
  static constexpr float kLinger = 10.0f;  // seconds after the blast
  static constexpr float kShake = 0.45f;   // blast strength, 0 to 1

  Ref<Entity> selfexplosion;  // the blast effect; shown when the mine goes off
  float hurt = 0.0f;          // damage to the monster that set it off

  void fields(FieldVisitor& v) override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace zd
