#pragma once
// Obstacle: a building's health, its health bar and its death. Monster attacks go through hurt()
// (raising BattleEvents::buildingHit); every fixed step the building checks obstacleHp: below 0
// (not at 0) it dissolves when it has a dissolve effect, or is destroyed at once otherwise (the
// first such step raises buildingDestroyed), and the bar shows the health.
// The house "房子" of zone A is such a building. Hooks: onFirstFrame, onFixedStep.

#include "engine/core/component.h"
#include "engine/core/fresh_on_copy.h"
#include "engine/ui/slider.h"

namespace zd {

class Obstacle : public Component {
 public:
  float obstacleHp = 100.0f;     // the building's health
  Ref<Slider> obstacleHpSlider;  // the health bar, or none; its maximum is set in the scene
  bool isui = false;             // a health bar is present (decided at the first frame)

  void fields(FieldVisitor& v) override {
    field(v, "obstacleHp", obstacleHp);
    field(v, "obstacleHpSlider", obstacleHpSlider);
    field(v, "isui", isui);
  }
  void onFirstFrame() override { isui = static_cast<bool>(obstacleHpSlider); }
  void onFixedStep() override;

  // Takes `amount` of health, struck by `by` (the monster).
  void hurt(float amount, Entity* by);

 private:
  FreshOnCopy<bool> fallen_;  // its destruction was raised
};

}  // namespace zd
