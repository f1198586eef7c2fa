/*
 * Binds the folder's component classes to string names in the one shared registry, and chains on
 * the methods that can be reached by name. Several names contain Chinese characters, so saving
 * this source in another encoding would change them. A new component class of the folder needs its
 * own line here.
 */
#include "game/monsters/monsters_types.h"

#include "engine/core/type_registry.h"
#include "game/monsters/attack_sensor.h"
#include "game/monsters/dragon_flight.h"
#include "game/monsters/dragon_sensor.h"
#include "game/monsters/health_bar_reveal.h"
#include "game/monsters/low_health_rampage.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"
#include "game/monsters/monster_ui_attributes.h"
#include "game/monsters/monster_vitals.h"
#include "game/monsters/no_spawn_zone.h"
#include "game/monsters/spawn_director.h"
#include "game/monsters/target_detector.h"
#include "game/monsters/weapon_hit.h"
#include "game/monsters/zone_feature.h"

namespace zd {

void registerGameMonstersTypes() {
  auto& registry = TypeRegistry::instance();
  // leaveAfter schedules "LeaveField" by this string, so a rename has to change both places
  // together.
  registry.component<怪物属性>("怪物属性").method("LeaveField", &怪物属性::LeaveField);
  registry.component<EnemyLowHealthRampage>("EnemyLowHealthRampage");
  registry.component<HealthBarReveal>("HealthBarReveal");
  registry.component<怪物ui属性>("怪物ui属性");
  // "RandomPos" is also the name EnemyAI schedules at its creation, one second ahead, so the two
  // spellings must match.
  registry.component<EnemyAI>("EnemyAI").method("RandomPos", &EnemyAI::RandomPos).method("Enemypos", &EnemyAI::Enemypos);
  registry.component<enemy目的地检测>("enemy目的地检测");
  registry.component<怪物攻击>("怪物攻击");
  registry.component<AttackSensor>("AttackSensor");
  registry.component<Enemyisattack>("Enemyisattack");
  registry.component<Feature飞龙>("Feature飞龙").method("Flight", &Feature飞龙::Flight);
  registry.component<Feature飞龙检测>("Feature飞龙检测");
  registry.component<Feature区域>("Feature区域").method("AddAttribute", &Feature区域::AddAttribute);
  registry.component<禁止生成区>("禁止生成区");
  registry.component<怪物难度>("怪物难度");
}

}  // namespace zd
