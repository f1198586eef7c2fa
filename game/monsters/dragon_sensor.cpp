/*
 * Passes the solid bodies that enter or leave this trigger to the shared attack's enter and exit
 * rules, handing over the navigation found at creation as the one to steer.
 */
#include "game/monsters/dragon_sensor.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"

namespace zd {

void Feature飞龙检测::onCreate() { enemyAI = entity().getComponentInParent<EnemyAI>(); }

void Feature飞龙检测::onTriggerEnter(Collider& other) {
  if (Get怪物攻击 && !other.isTrigger) Get怪物攻击->sensorEnter(other.entity(), enemyAI.get());
}

void Feature飞龙检测::onTriggerExit(Collider& other) {
  if (Get怪物攻击 && !other.isTrigger) Get怪物攻击->sensorExit(other.entity(), enemyAI.get());
}

}  // namespace zd
