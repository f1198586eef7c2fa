#pragma once
// Selfexplosion: the self-exploding bomb. 5 s after its drop it blows up; for 2 s every hostile
// monster entering its sphere volume loses `hurt`, once per entry. Hooks: onFirstFrame,
// onTriggerEnter; "explosion" and "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Selfexplosion : public Prop {
 public:
  std::string summary() const override;
  static constexpr float kFuse = 5.0f;    // seconds
  static constexpr float kLinger = 2.0f;  // seconds
  static constexpr float kShake = 1.0f;   // blast strength, 0 to 1

  Ref<Entity> selfexplosion;  // the explosion effect; hidden until the explosion
  float hurt = 0.0f;          // per hit

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
