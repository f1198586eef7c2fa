#pragma once
// Prop飞镖: the dart. It stands upright and spins where it lands; once it touches an object
// tagged "Growthposition" it sweeps the ground on a widening spiral around its carrier. The
// first hostile monster it strikes loses `damageValue` and the dart's carrier is gone; if it
// strikes none it is removed 10 s after it went live. Hooks: onFirstFrame, onFrame,
// onTriggerEnter; "explosion" and "GoodsDe" are called by name.

#include "game/props/prop.h"

namespace zd {

class Prop飞镖 : public Prop {
 public:
  std::string summary() const override;
  static constexpr float kLinger = 10.0f;  // seconds after it goes live
  static constexpr float kTick = 0.05f;    // seconds gathered before each turn (strictly more)
  static constexpr float kSpin = -5.0f;    // degrees about its own z axis per tick
  static constexpr float kOrbitTurn = 15.0f;  // degrees the carrier turns per tick while spiralling

  float damageValue = 0.0f;       // damage of its one hit
  float a = 0.0f;                 // seconds gathered since the last tick
  bool isGrowthposition = false;  // it has touched "Growthposition": it spirals
  float b = 0.0f;                 // orbit radius, units

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
