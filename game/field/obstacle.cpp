/*
 * Splits damage from death: hurt() only subtracts and reports, and the fixed step acts on the
 * result.
 */
#include "game/field/obstacle.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/events/battle_events.h"
#include "game/field/dissolve.h"

namespace zd {

void Obstacle::onFixedStep() {
  if (obstacleHp < 0.0f) {
    // This branch runs again on each step while health stays below 0, as during a dissolve; the
    // flag keeps the event to one raise.
    if (!fallen_.value) {
      fallen_.value = true;
      BattleEvents::of(scene()).buildingDestroyed.raise(entity());
    }
    if (auto* dissolve = entity().getComponent<A区_destroy特效>()) {
      dissolve->setEnabled(true);
    } else {
      scene().destroy(entity());
    }
  }
  if (isui && obstacleHpSlider && obstacleHpSlider->value() != obstacleHp) obstacleHpSlider->setValue(obstacleHp);
}

void Obstacle::hurt(float amount, Entity* by) {
  obstacleHp -= amount;
  BattleEvents::of(scene()).buildingHit.raise({entity(), by, amount});
}

}  // namespace zd
