/*
 * Keeps health as a plain number that blows lower at once, while death waits for the next fixed
 * step. In between, hurt records or clears the dealer that die later reports. The dead flag then
 * blocks a second death and a bounty on leaving, and the counted flag pairs one increment of the
 * live total with one decrement.
 */
#include "game/monsters/monster_vitals.h"

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "game/economy/bounty.h"
#include "game/field/dissolve.h"
#include "game/monsters/spawn_director.h"

namespace zd {

void 怪物属性::onCreate() {
  if (auto* agent = entity().getComponent<NavAgent>()) agent->speed = speed;
  if (hpUI) hpUI->maxValue = hp;
}

void 怪物属性::onFixedStep() {
  if (hp <= 0.0f && !dead_.value) die();
  if (hpUI && hpUI->value() != hp) hpUI->setValue(hp);
}

void 怪物属性::hurt(float amount, Entity* by, HitKind kind) {
  hp -= amount;
  if (hp <= 0.0f && !dead_.value) {
    lethal_.value = {Ref<Entity>(by), kind};
  } else {
    // If health was raised again after a lethal blow, a weaker blow clears the record, so a later
    // death does not name the old dealer.
    lethal_.value = {};
  }
  BattleEvents::of(scene()).hit.raise({entity(), by, kind, amount});
}

void 怪物属性::die() {
  Entity& self = entity();
  if (auto* agent = self.getComponent<NavAgent>()) agent->speed = 0.0f;
  if (auto* animator = self.getComponent<Animator>()) animator->setBool(kDeathBool, true);
  if (auto* dissolve = self.getComponent<A区_destroy特效>()) dissolve->setEnabled(true);
  // Set before the event is raised, so its handlers already find isdeath() false.
  dead_.value = true;
  self.scene().destroy(self, enemydisappear);
  BattleEvents::of(self.scene()).monsterDied.raise({self, lethal_.value.by.get(), lethal_.value.kind});
}

void 怪物属性::leaveAfter(float seconds) { schedule("LeaveField", seconds); }

void 怪物属性::LeaveField() {
  if (!dead_.value)
    if (auto* bounty = entity().getComponent<MoneyEmeny>()) bounty->pay(false);
  scene().destroy(entity());
}

void 怪物属性::countInLiveTotal() {
  if (counted_.value) return;
  counted_.value = true;
  ++怪物难度::enemyvalue;
}

void 怪物属性::onDestroy() {
  if (counted_.value) --怪物难度::enemyvalue;
}

}  // namespace zd
