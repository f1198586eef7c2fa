#include "game/battle/healing_crystal.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/battle/crystal_spawner.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void Hp晶石::onTriggerEnter(Collider& other) {
  Entity& monster = other.entity();
  if (monster.tag != "enemy" || entity().isDestroying()) return;  // used up by another this step
  auto* vitals = monster.getComponent<怪物属性>();
  if (!vitals || !vitals->hpUI) return;
  if (vitals->hp >= vitals->hpUI->maxValue / 2.0f) return;
  vitals->hp += Hp;
  Random恢复晶石::uncountCrystal();
  scene().destroy(entity());
}

}  // namespace zd
