/*
 * Plays a battle's movement and contact detection straight on a Detour crowd and a Bullet world,
 * counting destinations and contact events. Construction builds the navigation mesh and crowd,
 * then the fixed bodies, then the monsters, which need both. Each step chooses destinations,
 * places every monster's collision parts, has Bullet find the contacts, counts them and only then
 * advances the crowd, so contacts are tested at positions from earlier crowd steps. Random points
 * come through one file-wide generator pointer, so battles may take turns on a thread but not run
 * side by side.
 */
#include "bench/battle_floor/bare_battle.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/physics/sphere_box_algorithm.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;  // for the nav-mesh build only

constexpr float kPlaceHalfExtents[3] = {0.5f, 1.0f, 0.5f};
// Half the size of the box searched for a polygon around a wanted destination; with nothing in it,
// the search gives polygon 0 and no move is requested.
constexpr float kDestinationHalfExtents[3] = {8.0f, 4.0f, 8.0f};

// Detour's random points take a plain function: each battle points this at its own generator
// while it runs, so battles that take turns draw the same sequences as they would alone.
std::mt19937* gRng = nullptr;
// The upper bound is the largest float below 1, as Detour expects random numbers in [0, 1).
float frand() { return std::uniform_real_distribution<float>(0.0f, 0.99999994f)(*gRng); }

zd::NavBoxCorners cornersOf(const Box& b) {
  zd::NavBoxCorners c;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 gives (+, -, +), so a box of size
    // (2, 4, 6) at the origin has the corner (1, -2, 3).
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    c[i] = b.center + b.size * 0.5f * sign;
  }
  return c;
}

// What a collision object stands for: the monster it belongs to (-1: no body) and who hears it.
enum class BodyKind { Ground, Building, Prop, Body, Sensor, Weapon };
struct ObjectInfo {
  int owner;
  BodyKind part;
  bool trigger;
};

// Groups and masks from the layers, and no pairs within one body or between two body-less objects.
struct PairFilter final : btOverlapFilterCallback {
  // A filter callback replaces Bullet's own group and mask test, so that test has to be repeated
  // here.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    // The user index is the owner: 3 with 3 and -1 with -1 are refused, 3 with 4 or with -1 goes
    // on to the contact test.
    return oa->getUserIndex() != ob->getUserIndex() && (oa->getUserIndex() >= 0 || ob->getUserIndex() >= 0);
  }
};

struct Monster {
  // Index in the crowd; `leader` is an index into monsters_, or -1 for a monster that wanders.
  int agent = -1;
  int leader = -1;
  // Starts at the full wait, so a wanderer picks a destination in its first step.
  float timer = kWanderSeconds;
  bool moving = false;
  glm::vec3 from{0.0f}, to{0.0f};  // feet at the crowd step before the last and at the last
  btCollisionObject* body = nullptr;
  btCollisionObject* sensor = nullptr;
  btCollisionObject* weapon = nullptr;
};

class BareBattle final : public Battle {
 public:
  explicit BareBattle(const Layout& layout) : layout_(layout) {
    gRng = &rng_;
    buildNavigation();
    buildPhysics();
    spawn();
  }
  void step() override;
  std::vector<glm::vec3> positions() const override;

 private:
  void buildNavigation();
  void buildPhysics();
  btCollisionObject* addObject(std::unique_ptr<btCollisionShape> shape, const glm::vec3& at, int layer,
                               ObjectInfo info);
  void spawn();
  void think(Monster& m);
  void placeParts(const Monster& m);
  void dispatchContacts();
  void hear(const btCollisionObject* self, bool enter, bool stay, bool exit);
  float remaining(const Monster& m) const;
  void stepCrowd(float dt);

  // A reference, not a copy: only construction reads it, and code that reads it later needs a
  // caller who keeps the layout alive.
  const Layout& layout_;
  float unstepped_ = 0.0f;  // seconds since the crowd last stepped
  // The fixed seed makes every battle of the same layout draw the same sequence.
  std::mt19937 rng_{99};
  zd::NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_{nullptr, dtFreeNavMeshQuery};
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_{nullptr, dtFreeCrowd};

  zd::SphereBoxFuncs sphereBox_;
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  // Room for 16384 objects within 1000 units of the origin on each axis. A monster takes three, so
  // about 5400 monsters nearly fill it. The last argument leaves out the ray-cast structure.
  btAxisSweep3 broadphase_{btVector3(-1000, -1000, -1000), btVector3(1000, 1000, 1000), 16384, nullptr, true};
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  PairFilter filter_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  // Runs parallel to objects_: an object's second user index is its place in both, so neither may
  // be reordered or erased from.
  std::vector<ObjectInfo> infos_;

  std::vector<Monster> monsters_;
  std::unordered_map<std::uint64_t, bool> pairs_;  // touching pairs, flagged when seen this step
};

void BareBattle::buildNavigation() {
  zd::NavGeometry geometry;
  geometry.surfaces.push_back(cornersOf(layout_.ground));
  for (const Box& b : layout_.buildings) geometry.obstacles.push_back(cornersOf(b));
  std::string error;
  const auto t0 = Clock::now();
  mesh_ = zd::buildNavMesh(geometry, zd::NavBuildSettings{}, error);
  query_.reset(dtAllocNavMeshQuery());
  query_->init(mesh_.get(), 2048);
  crowd_.reset(dtAllocCrowd());
  // 1.0 is the largest agent radius the crowd is set up for; kRadius must stay within it.
  crowd_->init(layout_.crowdCapacity(), 1.0f, mesh_.get());
  // Slot 0 is the one the monsters use, because spawn() leaves the avoidance type in their zeroed
  // parameters at 0.
  dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(0);
  p.velBias = 0.5f;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(0, &p);
  counts_.navBuildMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

btCollisionObject* BareBattle::addObject(std::unique_ptr<btCollisionShape> shape, const glm::vec3& at, int layer,
                                         ObjectInfo info) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(shape.get());
  object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
  object->setUserIndex(info.owner);
  // Taken before infos_ grows below, so it is the index this object's entry is about to get.
  object->setUserIndex2(static_cast<int>(infos_.size()));
  int flags = object->getCollisionFlags();
  // Bullet still makes contact manifolds for such an object, and dispatchContacts() needs nothing
  // more.
  if (info.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (info.owner >= 0) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // placeParts() moves these by hand, so they must stay awake: with forced bounds updates off,
    // Bullet refreshes the bounds of active objects only, and a sleeping part would be paired
    // where it used to be.
    object->setActivationState(DISABLE_DEACTIVATION);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  object->setCollisionFlags(flags);
  // One bit per layer: a layer numbered 3 that touches 5 and 8 would get group 8 and mask 32 + 256
  // = 288.
  int mask = 0;
  for (int other : kLayers)
    if (layersTouch(layer, other)) mask |= 1 << other;
  // Shape, transform, flags and owner must be set by now: adding computes the bounds and may
  // already call the pair filter.
  world_.addCollisionObject(object.get(), 1 << layer, mask);
  infos_.push_back(info);
  shapes_.push_back(std::move(shape));
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

void BareBattle::buildPhysics() {
  zd::registerSphereBox(dispatcher_, sphereBox_);  // as the engine does
  // Set before the first object is added, so that no pair slips in unfiltered.
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  world_.setForceUpdateAllAabbs(false);
  auto box = [](const glm::vec3& size) {
    return std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f);
  };
  addObject(box(layout_.ground.size), layout_.ground.center, kGround, {-1, BodyKind::Ground, false});
  for (const Box& b : layout_.buildings) addObject(box(b.size), b.center, kDefault, {-1, BodyKind::Building, false});
  for (const Box& b : layout_.props) addObject(box(b.size), b.center, kProp, {-1, BodyKind::Prop, true});
}

void BareBattle::spawn() {
  const dtQueryFilter* filter = crowd_->getFilter(0);
  const int monsters = layout_.monsters, followers = layout_.followers();
  monsters_.resize(static_cast<std::size_t>(monsters));
  for (int i = 0; i < monsters; ++i) {
    Monster& m = monsters_[i];
    dtPolyRef ref = 0;
    float at[3];
    query_->findRandomPoint(filter, frand, &ref, at);
    dtCrowdAgentParams params{};
    params.radius = kRadius;
    params.height = kBodySize.y;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = kSpeed;
    params.collisionQueryRange = kRadius * 12.0f;
    params.pathOptimizationRange = kRadius * 30.0f;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    m.agent = crowd_->addAgent(at, &params);
    // The last monsters follow the first ones in order: with 10 monsters and 4 followers, monsters
    // 6 to 9 follow 0 to 3.
    if (i >= monsters - followers) m.leader = i - (monsters - followers);
    const glm::vec3 p(at[0], at[1], at[2]);
    m.from = m.to = p;
    // The parts start centred on the feet; placeParts() raises them before the first simulation.
    m.body = addObject(std::make_unique<btBoxShape>(btVector3(kBodySize.x, kBodySize.y, kBodySize.z) * 0.5f), p,
                       kMonster, {i, BodyKind::Body, false});
    m.sensor = addObject(std::make_unique<btSphereShape>(kSensorRadius), p, kSensor, {i, BodyKind::Sensor, true});
    m.weapon = addObject(std::make_unique<btBoxShape>(btVector3(kWeaponSize.x, kWeaponSize.y, kWeaponSize.z) * 0.5f), p,
                         kWeapon, {i, BodyKind::Weapon, true});
  }
}

// Path length along the corners the crowd has worked out so far. If they stop short of the path's
// end, a straight line to the target stands for the rest, which can come out too short. From (0,
// 0, 0) over (3, 0, 0) and (3, 0, 4) it is 7 when the second is the end, and 13 when the target
// lies on at (3, 0, 10).
float BareBattle::remaining(const Monster& m) const {
  const dtCrowdAgent* ag = crowd_->getAgent(m.agent);
  glm::vec3 from(ag->npos[0], ag->npos[1], ag->npos[2]);
  float total = 0.0f;
  for (int i = 0; i < ag->ncorners; ++i) {
    const glm::vec3 c(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
    total += glm::distance(from, c);
    from = c;
    if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) return total;
  }
  return total + glm::distance(from, glm::vec3(ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]));
}

void BareBattle::think(Monster& m) {
  m.timer += kStep;
  float target[3];
  // A follower asks for its leader's current place in every step; a wanderer only when its wait is
  // over or it has almost arrived.
  if (m.leader >= 0) {
    const float* p = crowd_->getAgent(monsters_[m.leader].agent)->npos;
    std::copy(p, p + 3, target);
  } else if (m.timer >= kWanderSeconds || (m.moving && remaining(m) < 0.5f)) {
    dtPolyRef ref = 0;
    query_->findRandomPoint(crowd_->getFilter(0), frand, &ref, target);
    m.timer = 0.0f;
  } else {
    return;
  }
  dtPolyRef ref = 0;
  float nearest[3];
  query_->findNearestPoly(target, kDestinationHalfExtents, crowd_->getFilter(0), &ref, nearest);
  if (ref && crowd_->requestMoveTarget(m.agent, ref, nearest)) {
    m.moving = true;
    // Counts accepted requests, so a follower can add one per step.
    ++counts_.destinations;
  }
}

void BareBattle::placeParts(const Monster& m) {
  const dtCrowdAgent* ag = crowd_->getAgent(m.agent);
  // Between crowd steps the parts glide from the step before the last to the last, as the
  // engine's agents do.
  const glm::vec3 at = glm::mix(m.from, m.to, std::min(1.0f, unstepped_ / zd::NavMesh::kStep));
  const btVector3 feet(at.x, at.y, at.z);
  // The old heading is kept below 0.05 units per second, where the direction of the velocity means
  // little. Otherwise +z is heading 0 and +x a quarter turn.
  btQuaternion heading = m.body->getWorldTransform().getRotation();
  if (ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2] > 0.05f * 0.05f)
    heading = btQuaternion(btVector3(0, 1, 0), std::atan2(ag->vel[0], ag->vel[2]));
  // Turns about the feet, so the weapon's offset swings round with the monster.
  const btTransform root(heading, feet);
  const btVector3 mid(0.0f, kBodySize.y * 0.5f, 0.0f);
  m.body->setWorldTransform(root * btTransform(btQuaternion::getIdentity(), mid));
  m.sensor->setWorldTransform(root * btTransform(btQuaternion::getIdentity(), mid));
  m.weapon->setWorldTransform(
      root * btTransform(btQuaternion::getIdentity(), btVector3(kWeaponCenter.x, kWeaponCenter.y, kWeaponCenter.z)));
}

// Called for each side of a pair: a sensor touching a prop counts twice, a sensor touching a body
// once.
void BareBattle::hear(const btCollisionObject* self, bool enter, bool stay, bool exit) {
  const BodyKind part = infos_[self->getUserIndex2()].part;
  if (part != BodyKind::Sensor && part != BodyKind::Weapon && part != BodyKind::Prop) return;
  counts_.triggerEnters += enter;
  counts_.triggerStays += stay;
  counts_.triggerExits += exit;
}

void BareBattle::dispatchContacts() {
  // Clear all flags, set those of pairs touching now, then drop the pairs still unset: that yields
  // enter, stay and exit without a second table.
  for (auto& [key, seen] : pairs_) seen = false;
  const int n = dispatcher_.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* pm = dispatcher_.getManifoldByIndexInternal(i);
    bool touching = false;
    // A manifold can hold points that are close but still apart; only a distance of zero or less
    // is a touch.
    for (int c = 0; c < pm->getNumContacts() && !touching; ++c) touching = pm->getContactPoint(c).getDistance() <= 0.0f;
    if (!touching) continue;
    const btCollisionObject* a = pm->getBody0();
    const btCollisionObject* b = pm->getBody1();
    const auto ia = static_cast<std::uint32_t>(a->getUserIndex2());
    const auto ib = static_cast<std::uint32_t>(b->getUserIndex2());
    // The smaller index goes in the upper half, so 7 with 3 and 3 with 7 give the same key.
    const std::uint64_t key = ia < ib ? (std::uint64_t(ia) << 32 | ib) : (std::uint64_t(ib) << 32 | ia);
    const bool trigger = infos_[ia].trigger || infos_[ib].trigger;
    auto [it, fresh] = pairs_.try_emplace(key, true);
    // try_emplace leaves a known pair's cleared flag alone, so it is set here; without this a
    // lasting contact would be dropped below.
    it->second = true;
    if (trigger) {
      hear(a, fresh, !fresh, false);
      hear(b, fresh, !fresh, false);
    } else if (fresh) {
      // Heard by each monster body in the pair, as the engine's monster roots hear it.
      counts_.collisionEnters += (infos_[ia].part == BodyKind::Body) + (infos_[ib].part == BodyKind::Body);
    }
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second) {
      ++it;
      continue;
    }
    const auto ia = static_cast<std::uint32_t>(it->first >> 32), ib = static_cast<std::uint32_t>(it->first);
    // Solid pairs are forgotten without a count, and touching again later counts as a new enter.
    if (infos_[ia].trigger || infos_[ib].trigger) {
      hear(objects_[ia].get(), false, false, true);
      hear(objects_[ib].get(), false, false, true);
    }
    it = pairs_.erase(it);
  }
}

void BareBattle::step() {
  // Another battle may have pointed this at its own generator since the last step.
  gRng = &rng_;
  for (Monster& m : monsters_) think(m);
  for (const Monster& m : monsters_) placeParts(m);
  // Zero substeps makes Bullet take one step of exactly this length, with no time carried over.
  world_.stepSimulation(kStep, 0, kStep);
  dispatchContacts();
  // The crowd steps at the engine's navigation rate.
  constexpr float navStep = zd::NavMesh::kStep;
  // If a battle step were 0.02 and a crowd step 0.05, the third step would reach 0.06, run the
  // crowd once and keep 0.01. The small tolerance stops rounding from delaying a crowd step that
  // is due.
  for (unstepped_ += kStep; unstepped_ >= navStep - 1e-5f; unstepped_ -= navStep) stepCrowd(navStep);
}

void BareBattle::stepCrowd(float dt) {
  crowd_->update(dt, nullptr);
  for (Monster& m : monsters_) {
    const float* p = crowd_->getAgent(m.agent)->npos;
    // Shifted for every monster, before the early exit below, since placeParts() blends between
    // the two.
    m.from = m.to;
    m.to = glm::vec3(p[0], p[1], p[2]);
    if (m.leader < 0 || !m.moving || remaining(m) > kFollowStop) continue;
    crowd_->resetMoveTarget(m.agent);
    dtCrowdAgent* ag = crowd_->getEditableAgent(m.agent);
    // Dropping the target alone would let the follower coast to a halt within its acceleration
    // limit; zero velocities stop it at once, and placeParts() then keeps its heading.
    for (float* v : {ag->vel, ag->nvel, ag->dvel}) v[0] = v[1] = v[2] = 0.0f;
    m.moving = false;
  }
}

// Gives the crowd's own positions in monster order, not the blended ones the collision parts use.
std::vector<glm::vec3> BareBattle::positions() const {
  std::vector<glm::vec3> out;
  for (const Monster& m : monsters_) {
    const float* p = crowd_->getAgent(m.agent)->npos;
    out.emplace_back(p[0], p[1], p[2]);
  }
  return out;
}

}  // namespace

std::unique_ptr<Battle> makeBareBattle(const Layout& layout) {
  return std::make_unique<BareBattle>(layout);
}

}  // namespace bench
