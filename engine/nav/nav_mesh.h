#pragma once
// NavMesh: a scene's navigation. Built once, on first use, from the scene's active NavSurface
// and NavObstacle boxes (build parameters from the scene config "navigation"); geometry added
// afterwards is not seen. Owns the DetourCrowd that moves every NavAgent and advances it once
// per frame after the delayed calls.
//
// Reach it through scene.system<NavMesh>(). Queries build the mesh when it is not built yet and
// answer "none" when the scene has nothing walkable.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/parent_space.h"

class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace zd {

class Scene;
class NavAgent;

class NavMesh final : public SceneSystem {
 public:
  static constexpr int kMostAgents = 4096;  // the largest crowd a scene may ask for
  static constexpr float kStep = 1.0f / 15.0f;  // seconds of scaled time per crowd step

  explicit NavMesh(Scene& scene);
  ~NavMesh() override;

  int order() const override { return 0; }
  void lateFrame(float dt) override;

  // Builds the mesh if it is not built yet; false when the scene has nothing walkable (logged once).
  bool ensureBuilt();
  double buildMilliseconds() const { return buildMs_; }

  // The crowd's capacity: the scene config's navigation "maxAgents" (512 when it gives none),
  // raised by reserveAgents(); agents past it stay off the mesh (logged).
  int capacity() const { return capacity_; }
  // Makes room for `agents` (at most kMostAgents). While no agent is in the crowd it is made
  // again with the room; once agents are in it, a larger ask is logged and the crowd keeps its
  // capacity.
  void reserveAgents(int agents);

  // The nearest mesh point within `maxDistance` (a sphere, any area), or none.
  std::optional<glm::vec3> sample(const glm::vec3& point, float maxDistance);
  // A uniformly distributed point on the mesh, drawn from zd::Random; none without a mesh.
  std::optional<glm::vec3> randomPoint();

  // For NavAgent: the query and crowd exist once ensureBuilt() returned true.
  dtNavMeshQuery& query() { return *query_; }
  dtCrowd& crowd() { return *crowd_; }
  const dtQueryFilter& filter() const;
  ParentSpace& parentSpace() { return parentSpace_; }  // the agents' parents' spaces, kept
  void addAgent(NavAgent& agent);
  void removeAgent(NavAgent& agent);

 private:
  bool makeCrowd();
  Scene& scene_;
  bool attempted_ = false;
  double buildMs_ = 0.0;
  int capacity_ = 0;  // 0 until the config is read
  NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  float crowdRadius_ = 1.0f;      // the largest agent radius the crowd plans for
  std::vector<NavAgent*> agents_;  // enabled agents; each removes itself when disabled
  double unstepped_ = 0.0;         // scaled time since the last crowd step
  ParentSpace parentSpace_;
};

}  // namespace zd
