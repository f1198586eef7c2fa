#include "game/monsters/weapon_hit.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "game/economy/bounty.h"
#include "game/field/obstacle.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

namespace {

void zeroBounty(Entity& victim) {
  if (auto* bounty = victim.getComponent<MoneyEmeny>()) bounty->moneyValue = 0;
}

}  // namespace

void Enemyisattack::onTriggerEnter(Collider& other) {
  if (other.isTrigger) return;
  Entity& object = other.entity();
  if (object.tag != attacktarget) return;
  if (object.tag == "enemy") {
    hitMonster(object);
  } else if (object.tag == "BuildingPlayer") {
    hitBuilding(object);
  } else if (object.tag == "enemyPlayer") {
    hitPlayerSideMonster(object);
  }
}

void Enemyisattack::hitMonster(Entity& victim) {
  auto* vitals = victim.getComponent<怪物属性>();
  if (!vitals) return;
  if (vitals->hp > attack) {
    vitals->hp -= attack;
    return;
  }
  // A lethal blow pays the victim's bounty only when struck by a monster of the player's side.
  const Entity* striker = entity().parent();
  const bool byPlayerSide = striker && striker->tag == "enemyPlayer";
  vitals->hp -= attack;
  if (!byPlayerSide) zeroBounty(victim);
}

void Enemyisattack::hitPlayerSideMonster(Entity& victim) {
  auto* vitals = victim.getComponent<怪物属性>();
  if (!vitals) return;
  const float before = vitals->hp;
  vitals->hp -= attack;
  if (before <= attack) zeroBounty(victim);
}

void Enemyisattack::hitBuilding(Entity& building) {
  if (auto* obstacle = building.getComponent<Obstacle>()) obstacle->obstacleHp -= attack;
}

}  // namespace zd
