/*
 * Builds the battle as an engine scene and steps it one runtime frame at a time. A monster
 * template is made in a library scene, then instantiated at random mesh points in the battle
 * scene, which the runtime adopts. From then on the components do the work: wanderers send
 * destinations to their agents, and trigger and collision hooks add to the counts of the current
 * battle through a file-wide pointer.
 */
#include "bench/battle_floor/engine_battle.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/engine_types.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_shape.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace bench {

namespace {

// Hooks use this without a null check, so it must be set before the scene's first step. There is
// one pointer for the whole process, so a second EngineBattle built while the first lives would
// take over the counting.
BattleCounts* gCounts = nullptr;  // the battle that the components below count into

// Wanders to a random mesh point every 10 s or on arrival, or follows a leader every step.
class BattleWanderer final : public zd::Component {
 public:
  zd::Ref<zd::NavAgent> leader;
  // Starts full, so a wanderer asks for a destination in its first fixed step instead of standing
  // for 10 s.
  float timer = kWanderSeconds;

  void fields(zd::FieldVisitor& v) override {
    zd::field(v, "leader", leader);
    zd::field(v, "timer", timer);
  }
  // Relies on the NavAgent being on the same entity, where monsterTemplate puts it.
  void onCreate() override { agent_ = entity().getComponent<zd::NavAgent>(); }
  void onFixedStep() override {
    timer += zd::Time::delta();
    glm::vec3 target;
    // A follower never reaches the timer test: it sends its leader's current position in every
    // step, 50 requests per simulated second.
    if (leader) {
      target = leader->entity().transform().position();
    } else if (timer >= kWanderSeconds || (agent_->hasDestination() && agent_->remainingDistance() < 0.5f)) {
      target = *scene().system<zd::NavMesh>().randomPoint();
      // Arriving early restarts the full wait too, so the next timed change comes 10 s, about 500
      // steps, after this one.
      timer = 0.0f;
    } else {
      return;
    }
    // Only requests the agent accepts are counted.
    if (agent_->setDestination(target)) ++gCounts->destinations;
  }
  void onCollisionEnter(const zd::Contact&) override { ++gCounts->collisionEnters; }

 private:
  zd::Ref<zd::NavAgent> agent_;
};

// Counts the trigger events of a sensor, a weapon or a prop.
class TriggerCounter final : public zd::Component {
 public:
  void onTriggerEnter(zd::Collider&) override { ++gCounts->triggerEnters; }
  void onTriggerStay(zd::Collider&) override { ++gCounts->triggerStays; }
  void onTriggerExit(zd::Collider&) override { ++gCounts->triggerExits; }
};

// Gives an entity a box-shaped component and moves the entity to the box's centre. Callers use it
// twice on one entity, for the navigation shape and the collider, so both must get the same box or
// the second call moves the first shape.
template <typename T>
T& boxAt(zd::Entity& e, const Box& b) {
  e.transform().localPosition = b.center;
  T& shape = e.addComponent<T>();
  shape.size = b.size;
  return shape;
}

// The battle layer matrix and a crowd for every monster, as a scene's content gives them.
nlohmann::json sceneConfig(const Layout& layout) {
  nlohmann::json layers = nlohmann::json::object(), ignore = nlohmann::json::array();
  // The default layer gets no entry; no ignored pair names it, so every name in the ignore list is
  // declared here.
  for (int layer : kLayers)
    if (layer != kDefault) layers[layerName(layer)] = layer;
  for (const LayerPair& p : ignoredPairs()) ignore.push_back({layerName(p.a), layerName(p.b)});
  return {{"physics", {{"layers", layers}, {"ignore", ignore}}},
          {"navigation", {{"maxAgents", layout.crowdCapacity()}}}};
}

// The root's origin is at the feet, so the body box and the sensor sphere are raised by half the 2
// m height. Sensor and weapon are children with layers of their own, so the matrix can treat them
// apart from the body. The body and three colliders make the four physics objects per monster that
// mostMonsters reckons with.
zd::Entity& monsterTemplate(zd::Scene& library) {
  zd::Entity& root = library.createEntity("Monster");
  root.tag = "enemy";
  root.layer = kMonster;
  auto& body = root.addComponent<zd::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  auto& box = root.addComponent<zd::BoxCollider>();
  box.size = kBodySize;
  box.center = {0.0f, kBodySize.y * 0.5f, 0.0f};
  auto& agent = root.addComponent<zd::NavAgent>();
  agent.speed = kSpeed;
  agent.radius = kRadius;
  agent.height = kBodySize.y;
  root.addComponent<BattleWanderer>();

  zd::Entity& sensor = library.createEntity("Sensor", &root);
  sensor.layer = kSensor;
  auto& sphere = sensor.addComponent<zd::SphereCollider>();
  sphere.radius = kSensorRadius;
  sphere.center = {0.0f, kBodySize.y * 0.5f, 0.0f};
  sphere.isTrigger = true;
  sensor.addComponent<TriggerCounter>();

  zd::Entity& weapon = library.createEntity("Weapon", &root);
  weapon.layer = kWeapon;
  weapon.transform().localPosition = kWeaponCenter;
  auto& blade = weapon.addComponent<zd::BoxCollider>();
  blade.size = kWeaponSize;
  blade.isTrigger = true;
  weapon.addComponent<TriggerCounter>();
  return root;
}

// The ground surface and building obstacles are created before the monsters, because the start
// points are drawn from the navigation mesh.
std::unique_ptr<zd::Scene> buildScene(const Layout& layout, zd::SceneManager& manager, zd::Scene& library) {
  auto scene = std::make_unique<zd::Scene>("battle_floor", &manager);
  scene->setConfig(sceneConfig(layout));
  zd::Entity& ground = scene->createEntity("Ground");
  ground.layer = kGround;
  boxAt<zd::NavSurface>(ground, layout.ground);
  boxAt<zd::BoxCollider>(ground, layout.ground);
  for (const Box& b : layout.buildings) {
    zd::Entity& e = scene->createEntity("Building");
    e.tag = "BuildingPlayer";
    boxAt<zd::NavObstacle>(e, b);
    boxAt<zd::BoxCollider>(e, b);
  }
  for (const Box& b : layout.props) {
    zd::Entity& e = scene->createEntity("Prop");
    e.layer = kProp;
    boxAt<zd::BoxCollider>(e, b).isTrigger = true;
    e.addComponent<TriggerCounter>();
  }
  const zd::Entity& monster = monsterTemplate(library);
  std::vector<zd::NavAgent*> agents;
  const int monsters = layout.monsters, followers = layout.followers();
  for (int i = 0; i < monsters; ++i) {
    const glm::vec3 at = *scene->system<zd::NavMesh>().randomPoint();
    zd::Entity& m = scene->instantiate(monster, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    agents.push_back(m.getComponent<zd::NavAgent>());
    if (i >= monsters - followers) {
      // With 100 monsters the last 20 follow: number 80 follows 0 and 99 follows 19. Leaders come
      // from the first fifth, so they are already in the list and never followers themselves;
      // below 5 monsters nobody follows.
      m.getComponent<BattleWanderer>()->leader = agents[static_cast<std::size_t>(i - (monsters - followers))];
      agents.back()->stoppingDistance = kFollowStop;
    }
  }
  return scene;
}

class EngineBattle final : public Battle {
 public:
  explicit EngineBattle(const Layout& layout) {
    zd::registerEngineTypes();
    auto& types = zd::TypeRegistry::instance();
    types.component<BattleWanderer>("BattleWanderer");
    types.component<TriggerCounter>("TriggerCounter");
    gCounts = &counts_;
    // Seeded before buildScene, so that draws from this generator during set-up start from the
    // same state in each run.
    zd::Random::seed(99);
    auto scene = buildScene(layout, runtime_.scenes(), library_);
    // Read before the move below, which leaves the local pointer empty.
    counts_.navBuildMs = scene->system<zd::NavMesh>().buildMilliseconds();
    zd::Scene& battle = runtime_.scenes().adopt(std::move(scene));
    // Instances are found by the template root's tag; the template itself is in the library scene.
    // The order found here is the fixed order of positions().
    for (zd::Entity* e : battle.findWithTag("enemy")) monsters_.emplace_back(e);
  }
  ~EngineBattle() override { gCounts = nullptr; }

  void step() override { runtime_.frame(kStep); }
  std::vector<glm::vec3> positions() const override {
    std::vector<glm::vec3> out;
    // A monster that is gone reports the origin, which keeps the later ones at their index.
    for (const auto& m : monsters_) out.push_back(m ? m->transform().position() : glm::vec3(0.0f));
    return out;
  }

 private:
  zd::Scene library_{"library"};  // holds the monster template; outlives the battle scene
  zd::Runtime runtime_;
  std::vector<zd::Ref<zd::Entity>> monsters_;
};

}  // namespace

std::unique_ptr<Battle> makeEngineBattle(const Layout& layout) { return std::make_unique<EngineBattle>(layout); }

}  // namespace bench
