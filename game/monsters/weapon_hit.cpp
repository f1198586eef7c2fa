/*
 * Turns a contact with the weapon's trigger into one blow. A contact must pass the trigger and tag
 * filters, then its tag sends it to a monster's health or to a building. Both paths name this
 * object's parent as the striker.
 */
#include "game/monsters/weapon_hit.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "game/field/obstacle.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void Enemyisattack::onTriggerEnter(Collider& other) {
  if (other.isTrigger) return;
  Entity& object = other.entity();
  // Matching attacktarget is not enough: a tag that is none of the three below takes no damage.
  if (object.tag != attacktarget) return;
  if (object.tag == "enemy" || object.tag == "enemyPlayer") {
    hitMonster(object);
  } else if (object.tag == "BuildingPlayer") {
    hitBuilding(object);
  }
}

void Enemyisattack::hitMonster(Entity& victim) {
  auto* vitals = victim.getComponent<怪物属性>();
  if (!vitals) return;
  // The striker's side decides whether a kill pays (MoneyEmeny::paysFor).
  Entity* striker = entity().parent();
  // Without a parent the blow counts as hostile, since only a parent tagged "enemyPlayer" makes it
  // a player-side hit.
  const bool byPlayerSide = striker && striker->tag == "enemyPlayer";
  vitals->hurt(attack, striker, byPlayerSide ? HitKind::PlayerSideWeapon : HitKind::HostileWeapon);
}

void Enemyisattack::hitBuilding(Entity& building) {
  if (auto* obstacle = building.getComponent<Obstacle>()) obstacle->hurt(attack, entity().parent());
}

}  // namespace zd
