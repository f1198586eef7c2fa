#pragma once
// Monsters built in code on a walkable 200 × 200 field: a root tagged "enemy" with vitals,
// navigation, attack, bounty, animator, a kinematic body, a body box and a sensor sphere, and a
// weapon child. The live count and the coins start at 0 in every test.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/engine_types.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_shape.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/economy/bounty.h"
#include "game/economy/economy_types.h"
#include "game/economy/wallet.h"
#include "game/field/field_types.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"
#include "game/monsters/monster_vitals.h"
#include "game/monsters/monsters_types.h"
#include "game/monsters/spawn_director.h"
#include "game/monsters/weapon_hit.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

class MonsterTest : public SceneTest {
 protected:
  static constexpr float kHalfField = 100.0f;

  MonsterTest() : library("library") {
    registerEngineTypes();
    registerGameEconomyTypes();
    registerGameFieldTypes();  // before any test adds a field component by its type alone
    registerGameMonstersTypes();
    怪物难度::enemyvalue = 0;
    货币::Currency = 0;
    Random::seed(7);
  }

  // A running scene of that name with the walkable field (or none).
  Scene& field(const std::string& name = "test", bool walkable = true) {
    Scene& s = newScene(name);
    if (walkable) {
      Entity& ground = s.createEntity("Ground");
      ground.transform().localPosition = {0.0f, -0.1f, 0.0f};
      ground.addComponent<NavSurface>().size = {2 * kHalfField, 0.2f, 2 * kHalfField};
    }
    return s;
  }

  // A monster with every part, in `s` (a running scene or the template library).
  static Entity& buildMonster(Scene& s, const std::string& name, const glm::vec3& at, float hp = 50.0f) {
    Entity& root = s.createEntity(name);
    root.tag = "enemy";
    root.transform().localPosition = at;
    auto& body = root.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    root.addComponent<BoxCollider>().size = {1.0f, 2.0f, 1.0f};
    auto& sensor = root.addComponent<SphereCollider>();
    sensor.radius = 3.0f;
    sensor.isTrigger = true;
    root.addComponent<NavAgent>();
    root.addComponent<Animator>();
    root.addComponent<怪物属性>().hp = hp;
    root.addComponent<EnemyAI>();
    root.addComponent<MoneyEmeny>().moneyValue = 10;
    Entity& weapon = s.createEntity("Weapon", &root);
    weapon.transform().localPosition = {0.0f, 1.0f, 1.0f};
    weapon.addComponent<BoxCollider>().isTrigger = true;
    auto& hit = weapon.addComponent<Enemyisattack>();
    auto& attack = root.addComponent<怪物攻击>();
    attack.enemyisattack = &hit;
    return root;
  }
  Entity& monster(const glm::vec3& at = {0, 0, 0}, float hp = 50.0f, const std::string& name = "Monster") {
    return buildMonster(scene(), name, at, hp);
  }

  // A plain solid object of a tag: a building, the player's avatar.
  Entity& solid(const std::string& tag, const glm::vec3& at = {5, 0, 5}) {
    Entity& e = scene().createEntity(tag);
    e.tag = tag;
    e.transform().localPosition = at;
    e.addComponent<BoxCollider>();
    return e;
  }

  static BoxCollider& bodyOf(Entity& e) { return *e.getComponent<BoxCollider>(); }
  static 怪物属性& vitalsOf(Entity& e) { return *e.getComponent<怪物属性>(); }
  static 怪物攻击& attackOf(Entity& e) { return *e.getComponent<怪物攻击>(); }
  static EnemyAI& aiOf(Entity& e) { return *e.getComponent<EnemyAI>(); }
  static NavAgent& agentOf(Entity& e) { return *e.getComponent<NavAgent>(); }
  static bool attacking(Entity& e) { return e.getComponent<Animator>()->getBool("攻击"); }

  Scene library;  // templates; never runs
};

}  // namespace zd::test
