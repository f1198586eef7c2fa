#pragma once
// EnemyLowHealthRampage: once a monster's health falls below a third of its health at creation,
// its nav agent runs 1.8 times as fast and this component removes itself, so it happens once.
// Hooks: onCreate, onFrame.

#include "engine/core/component.h"

namespace zd {

class 怪物属性;

class EnemyLowHealthRampage : public Component {
 public:
  static constexpr float kSpeedFactor = 1.8f;

  Ref<怪物属性> getenemy;  // the vitals of this object
  float hpvalue = 0.0f;    // health below which the rampage starts

  void fields(FieldVisitor& v) override {
    field(v, "getenemy", getenemy);
    field(v, "hpvalue", hpvalue);
  }
  void onCreate() override;
  void onFrame() override;
};

}  // namespace zd
