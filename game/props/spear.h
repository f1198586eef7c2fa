#pragma once
// Prop长枪: the spear. From its drop it flies along the world's -z axis in whole-unit jumps,
// spinning, its box volume on; the first hostile monster it strikes loses `damageValue` and the
// spear is gone at once; if it strikes none it is removed 10 s after the drop. Hooks:
// onFirstFrame, onFixedStep, onTriggerEnter; "GoodsDe" is called by name.

#include "game/props/prop.h"

namespace zd {

class Prop长枪 : public Prop {
 public:
  std::string summary() const override;
  static constexpr float kLinger = 10.0f;    // seconds of flight
  static constexpr float kJump = 0.06f;      // seconds gathered before each 1-unit jump (strictly more)
  static constexpr float kSpin = -6.0f;      // degrees about its own y axis per step

  Ref<Entity> tselfexplosion;  // an effect object the spear does not use
  float damageValue = 0.0f;    // damage of its one hit
  float d = 0.0f;              // seconds gathered since the last jump

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFixedStep() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
