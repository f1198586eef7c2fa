/*
 * Heals a weakened enemy on touch at the cost of the crystal, and plays the breaking when the
 * crystal's own vitals report its death. Both ways out end in onDestroy, so the spawner's count is
 * lowered there and not where the crystal is used or broken.
 */
#include "game/battle/healing_crystal.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/battle/crystal_spawner.h"
#include "game/events/battle_events.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void Hp晶石::onCreate() {
  deaths_ = BattleEvents::of(scene()).monsterDied.connect([this](const MonsterDeath& death) {
    // Every monster's death arrives here, so the address picks out this crystal's own.
    if (&death.monster == &entity()) shatter();
  });
}

void Hp晶石::onTriggerEnter(Collider& other) {
  Entity& monster = other.entity();
  if (monster.tag != "enemy" || entity().isDestroying()) return;  // used up by another this step
  if (monster.getComponent<Hp晶石>()) return;                    // crystals do not heal crystals
  if (auto* own = entity().getComponent<怪物属性>(); own && !own->isdeath()) return;  // broken
  auto* vitals = monster.getComponent<怪物属性>();
  if (!vitals || !vitals->hpUI) return;
  // With a maximum of 100 and Hp at 30, a monster at 49 goes to 79, while one at 50 leaves the
  // crystal lying.
  if (vitals->hp >= vitals->hpUI->maxValue / 2.0f) return;
  vitals->hp += Hp;
  scene().destroy(entity());
}

void Hp晶石::onDestroy() {
  if (scene().running()) Random恢复晶石::uncountCrystal();
}

void Hp晶石::shatter() {
  if (marks) marks->setActive(false);
  for (MeshRenderer* mesh : entity().getComponentsInChildren<MeshRenderer>()) mesh->entity().setActive(false);
  for (ParticleSystem* shards : entity().getComponentsInChildren<ParticleSystem>(true)) {
    shards->entity().setActive(true);
    shards->Play();
  }
}

}  // namespace zd
