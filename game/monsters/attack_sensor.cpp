/*
 * Forwards trigger reports unchanged to the attack component; with none found they are dropped.
 */
#include "game/monsters/attack_sensor.h"

#include "engine/core/entity.h"
#include "game/monsters/monster_attack.h"

namespace zd {

void AttackSensor::onCreate() {
  // An attack already set is kept; the search only fills an unset one.
  if (!attack) attack = entity().getComponentInParent<怪物攻击>();
}

void AttackSensor::onTriggerEnter(Collider& other) {
  if (attack) attack->onTriggerEnter(other);
}

void AttackSensor::onTriggerStay(Collider& other) {
  if (attack) attack->onTriggerStay(other);
}

void AttackSensor::onTriggerExit(Collider& other) {
  if (attack) attack->onTriggerExit(other);
}

}  // namespace zd
