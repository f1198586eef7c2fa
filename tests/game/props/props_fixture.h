#pragma once
// Test helpers for the props: a running scene with physics, props dropped from their shipped
// templates into the shipped carrier (as the item placement does), and small monsters built from
// the real monster components: a root tagged "enemy" with vitals, a nav agent, a kinematic body
// and a body collider, a skinned body below it, and on request an attack and a navigation.

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/engine_types.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/economy/bounty.h"
#include "game/economy/economy_types.h"
#include "game/economy/wallet.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"
#include "game/monsters/monster_vitals.h"
#include "game/monsters/monsters_types.h"
#include "game/props/ice_time.h"
#include "game/props/props_types.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

inline constexpr int kMonsterLayer = 8;
inline constexpr glm::vec4 kMonsterColour{0.8f, 0.3f, 0.2f, 1.0f};

struct MonsterTraits {
  float hp = 100.0f;
  float speed = 2.0f;
  bool attack = false;                      // with an attack component and a navigation
  std::vector<std::string> targets{"BuildingPlayer"};
  int bounty = 10;
};

class PropsTest : public SceneTest {
 protected:
  PropsTest() {
    registerEngineTypes();
    registerGameEconomyTypes();
    registerGameMonstersTypes();
    registerGamePropsTypes();
    货币::Currency = 0;
    newScene();
  }

  // A fresh running scene with the physics layers of a battle: monster sensors and weapons
  // never meet props, carriers never meet monsters.
  Scene& newScene() {
    Scene& s = SceneTest::newScene("props");
    s.setConfig(nlohmann::json::parse(R"({"physics": {
      "layers": {"Ground": 6, "Monster": 8, "MonsterSensor": 9, "Weapon": 10, "Prop": 11, "Carrier": 12},
      "ignore": [["MonsterSensor", "Prop"], ["Weapon", "Prop"], ["Carrier", "Monster"],
                 ["Carrier", "MonsterSensor"], ["Carrier", "Weapon"]]}})"));
    return s;
  }

  // A static ground slab whose top is y = 0.
  Entity& ground(float edge = 60.0f) {
    Entity& e = scene().createEntity("ground");
    e.layer = 6;
    e.transform().setPosition({0.0f, -0.5f, 0.0f});
    e.addComponent<BoxCollider>().size = {edge, 1.0f, edge};
    return e;
  }

  // Drops `item` as the item placement does: a carrier from its template at `at`, the item from
  // its template as the carrier's child at the carrier's origin. Returns the carrier.
  Entity& drop(const std::string& item, glm::vec3 at = glm::vec3(0.0f, 0.3f, 0.0f)) {
    Entity& carrier = scene().instantiate(content->templateRoot("道具载体"), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Entity& prop = scene().instantiate(content->templateRoot(item), &carrier);
    prop.transform().localPosition = glm::vec3(0.0f);
    return carrier;
  }
  // A carrier that stays where it is dropped (no gravity), for tests without ground.
  Entity& dropFloating(const std::string& item, glm::vec3 at = glm::vec3(0.0f)) {
    Entity& carrier = drop(item, at);
    carrier.getComponent<Rigidbody>()->useGravity = false;
    return carrier;
  }
  // Drops the item floating at `at` and steps to its explosion (its GoodsDe scheduled).
  Entity& exploded(const std::string& item, glm::vec3 at = glm::vec3(0.0f)) {
    Entity& carrier = dropFloating(item, at);
    Component* prop = nullptr;
    for (auto& c : propOf(carrier).components())
      if (c->type().method("explosion")) prop = c.get();
    while (!prop->isScheduled("GoodsDe")) step();
    return carrier;
  }
  // Walks a monster into the volume of the carrier's prop, beside the carrier (whose body it
  // would push away); the entry comes at the next step.
  void enter(Entity& m, Entity& carrier) {
    place(m, carrier.transform().position() + glm::vec3(1.5f, -0.5f, 0.0f));
    step(1);
  }
  static Entity& propOf(Entity& carrier) { return *carrier.transform().child(0); }
  template <typename T>
  static T& propOf(Entity& carrier) {
    return *propOf(carrier).getComponent<T>();
  }

  Entity& monster(const MonsterTraits& traits = {}, glm::vec3 at = glm::vec3(30.0f, 0.0f, 30.0f),
                  const std::string& name = "monster") {
    Entity& e = scene().createEntity(name);
    e.tag = "enemy";
    e.layer = kMonsterLayer;
    e.transform().setPosition(at);
    auto& vitals = e.addComponent<怪物属性>();
    vitals.hp = traits.hp;
    vitals.speed = traits.speed;
    vitals.enemydisappear = 1.0f;
    e.addComponent<NavAgent>().speed = traits.speed;
    e.addComponent<Rigidbody>().isKinematic = true;
    auto& body = e.addComponent<BoxCollider>();
    body.size = {1.0f, 2.0f, 1.0f};
    body.center = {0.0f, 1.0f, 0.0f};
    e.addComponent<MoneyEmeny>().moneyValue = traits.bounty;
    if (traits.attack) {
      e.addComponent<EnemyAI>();
      e.addComponent<怪物攻击>().attacktarget = traits.targets;
    }
    Entity& figure = scene().createEntity("身体", &e);
    figure.addComponent<SkinnedMeshRenderer>().setColour(kMonsterColour);
    return e;
  }
  static 怪物属性& vitalsOf(Entity& m) { return *m.getComponent<怪物属性>(); }
  static float hpOf(Entity& m) { return m.getComponent<怪物属性>()->hp; }
  static float speedOf(Entity& m) { return m.getComponent<NavAgent>()->speed; }
  static glm::vec4 colourOf(Entity& m) { return m.getComponentInChildren<SkinnedMeshRenderer>()->colour(); }
  static IceTime* statusOf(Entity& m) { return m.getComponent<IceTime>(); }

  // Puts a monster at a world point; the physics sees it there at the next step.
  static void place(Entity& m, glm::vec3 at) { m.transform().setPosition(at); }
  static glm::vec3 far() { return {40.0f, 0.0f, -40.0f}; }

  void step(int n = 1) { runFrames(n, Time::kFixedStep); }
  void stepSeconds(double seconds) { runSeconds(seconds, Time::kFixedStep); }
};

}  // namespace zd::test
