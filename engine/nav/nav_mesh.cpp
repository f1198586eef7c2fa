/*
 * Builds a scene's nav-mesh when it is first needed and moves its agents with a crowd stepped at a
 * fixed rate. ensureBuilt makes the mesh, then the query, then the crowd, so a non-null crowd_
 * means that all three are ready. lateFrame lets the agents read their transforms, steps the
 * crowd, and has them write their poses back. The agents are held as plain pointers, so each must
 * be removed before it is destroyed.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_shape.h"

namespace zd {

namespace {

constexpr int kQueryNodes = 2048;

// Detour takes a plain function for its random numbers; it expects [0, 1).
float navRandom() { return std::min(Random::value(), 0.99999994f); }

NavBuildSettings settingsOf(const Scene& scene) {
  NavBuildSettings settings;
  const nlohmann::json& config = scene.config("navigation");
  if (config.is_null()) return settings;
  const std::string error =
      config.is_object() ? fromJson(config, settings, {.rejectUnknownKeys = true}) : std::string("not an object");
  if (!error.empty()) {
    Log::write("scene {0}: navigation config: {1}; using the defaults", scene.name(), error);
    // Returns a fresh value, so nothing that was read before the error can linger in the result.
    return NavBuildSettings{};
  }
  if (settings.maxAgents < 1 || settings.maxAgents > NavMesh::kMostAgents) {
    Log::write("scene {0}: navigation config: maxAgents {1} is outside 1 to {2}; using {3}", scene.name(),
               settings.maxAgents, NavMesh::kMostAgents, NavBuildSettings{}.maxAgents);
    // Only this field falls back; the other configured settings stay.
    settings.maxAgents = NavBuildSettings{}.maxAgents;
  }
  return settings;
}

NavGeometry geometryOf(const Scene& scene) {
  // World corners are taken once, at build time, so a surface or obstacle moved later does not
  // change the mesh.
  NavGeometry g;
  for (const Entity* root : scene.roots()) {
    for (const NavSurface* s : root->getComponentsInChildren<NavSurface>())
      if (s->enabled()) g.surfaces.push_back(s->worldCorners());
    for (const NavObstacle* o : root->getComponentsInChildren<NavObstacle>())
      if (o->enabled()) g.obstacles.push_back(o->worldCorners());
  }
  return g;
}

// Avoidance at medium quality: a third cheaper than the crowd's default, and as smooth for
// agents on open ground.
void useMediumAvoidance(dtCrowd& crowd) {
  // Starts from the crowd's own values and changes four of them. Slot 0 is the one agents select
  // through obstacleAvoidanceType.
  dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
  p.velBias = 0.5f;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 2;
  crowd.setObstacleAvoidanceParams(0, &p);
}

}  // namespace

NavMesh::NavMesh(Scene& scene) : scene_(scene), query_(nullptr, dtFreeNavMeshQuery), crowd_(nullptr, dtFreeCrowd) {}

NavMesh::~NavMesh() {
  // The crowd and the query point into the mesh: free them first.
  crowd_.reset();
  query_.reset();
}

bool NavMesh::ensureBuilt() {
  if (crowd_) return true;
  // A failed attempt is final, so a scene without a usable mesh does not build and log again every
  // frame.
  if (attempted_) return false;
  attempted_ = true;
  const auto start = std::chrono::steady_clock::now();
  const NavBuildSettings settings = settingsOf(scene_);
  std::string error;
  mesh_ = buildNavMesh(geometryOf(scene_), settings, error);
  if (!mesh_) {
    Log::write("scene {0}: no nav-mesh: {1}", scene_.name(), error);
    return false;
  }
  query_.reset(dtAllocNavMeshQuery());
  // Room reserved before the build wins if it is larger: 300 reserved against 100 configured gives
  // 300.
  capacity_ = std::max(capacity_, settings.maxAgents);
  crowdRadius_ = std::max(1.0f, settings.agentRadius);
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)) || !makeCrowd()) {
    Log::write("scene {0}: no nav-mesh: query or crowd init failed", scene_.name());
    // Released in order of dependence, as in the destructor, and leaving crowd_ null makes later
    // calls report no mesh.
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    return false;
  }
  buildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return true;
}

bool NavMesh::makeCrowd() {
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(capacity_, crowdRadius_, mesh_.get())) return false;
  useMediumAvoidance(*crowd_);
  return true;
}

void NavMesh::reserveAgents(int agents) {
  agents = std::min(agents, kMostAgents);
  if (agents <= capacity_) return;
  if (!crowd_) {
    capacity_ = agents;  // the crowd is made with it
    return;
  }
  // A larger crowd is a new crowd, in which the slot indices agents hold would mean nothing, so it
  // is replaced only while no slot is active.
  for (int i = 0; i < crowd_->getAgentCount(); ++i)
    if (crowd_->getAgent(i)->active) {
      Log::write("scene {0}: navigation crowd of {1} agents cannot make room for {2} once agents are in it",
                 scene_.name(), capacity_, agents);
      return;
    }
  capacity_ = agents;
  if (!makeCrowd()) {
    Log::write("scene {0}: no navigation crowd of {1} agents", scene_.name(), agents);
    // With attempted_ already set, ensureBuilt returns false from here on.
    crowd_.reset();
    query_.reset();
    mesh_.reset();
  }
}

// Needs a crowd, so callers go through ensureBuilt first.
const dtQueryFilter& NavMesh::filter() const { return *crowd_->getFilter(0); }

std::optional<glm::vec3> NavMesh::sample(const glm::vec3& point, float maxDistance) {
  // Written as a negated comparison so that NaN is turned away along with negative distances.
  if (!ensureBuilt() || !(maxDistance >= 0.0f)) return std::nullopt;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  glm::vec3 nearest;
  query_->findNearestPoly(&point.x, extents, &filter(), &ref, &nearest.x);
  // The search covers a box, whose corners lie beyond maxDistance. With a limit of 2, a hit offset
  // by (1.9, 0, 1.9) is inside the box but about 2.69 away, so it is refused.
  if (!ref || glm::distance(nearest, point) > maxDistance) return std::nullopt;
  return nearest;
}

std::optional<glm::vec3> NavMesh::randomPoint() {
  if (!ensureBuilt()) return std::nullopt;
  dtPolyRef ref = 0;
  glm::vec3 point;
  if (dtStatusFailed(query_->findRandomPoint(&filter(), navRandom, &ref, &point.x)) || !ref) return std::nullopt;
  return point;
}

void NavMesh::addAgent(NavAgent& agent) {
  // Adding an agent twice has no effect; a second entry would run its afterStep twice per step and
  // collapse the blend.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavMesh::removeAgent(NavAgent& agent) {
  std::erase(agents_, &agent);
  if (crowd_) agent.leaveCrowd(*this);
}

void NavMesh::lateFrame(float dt) {
  // The clock runs with or without agents, so steps fall at the same times for all of them.
  // A small tolerance keeps 15 steps per simulated second despite rounding of the deltas.
  unstepped_ += std::max(0.0f, dt);
  int steps = 0;
  // At 15 steps a second, 0.15 s gives two steps and leaves about 0.0167 s, a quarter of a step,
  // for the blend below.
  for (; unstepped_ >= kStep - 1e-5; unstepped_ -= kStep) ++steps;
  if (agents_.empty() || !ensureBuilt()) return;
  // Comes before the steps so that warps and changed fields already count in this frame's
  // movement.
  for (NavAgent* a : agents_) a->sync(*this, parentSpace_);
  for (int i = 0; i < steps; ++i) {
    crowd_->update(kStep, nullptr);
    // Runs after every single update, because each call shifts the agent's previous position back
    // by one step.
    for (NavAgent* a : agents_) a->afterStep(*this);
  }
  // The tolerance above can leave the remainder slightly below zero, hence the clamp.
  const float blend = std::clamp(static_cast<float>(unstepped_ / kStep), 0.0f, 1.0f);
  for (NavAgent* a : agents_) a->show(blend, parentSpace_);
}

}  // namespace zd
