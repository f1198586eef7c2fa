#pragma once
// SceneView: what one frame draws of a scene, gathered from its active, enabled components:
// the first camera and light found (roots in order, depth first), every mesh renderer as an
// instance of its mesh kind, and the particle systems with live particles. It holds no GL, so
// the gathering is the same with or without a window.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace zd {

class Scene;
class Camera;
class Light;
class ParticleSystem;

// One drawn mesh, laid out as the instanced shaders read it.
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 colour;
  glm::vec3 normal0, normal1, normal2;  // columns of the inverse transpose of the model's 3x3
  float cutoff;                          // dissolve "_Cutoff": 0 whole, 1 gone
};

struct InstanceRange {
  int first = 0;
  int count = 0;
};

// The instances of one mesh kind in five consecutive runs, so that each pass draws what it
// needs with one call per run and only dissolving meshes pay for the dissolve: dissolving
// non-casters, dissolving casters, solid casters that may move, solid casters marked static
// (their shadows are kept in a cached map), solid non-casters.
struct MeshBatch {
  enum Run { DissolvingOnly, DissolvingCasters, SolidCasters, StaticCasters, SolidOnly, RunCount };
  std::vector<MeshInstance> instances;
  std::array<int, RunCount> runs{};  // lengths

  InstanceRange dissolving() const { return {0, runs[DissolvingOnly] + runs[DissolvingCasters]}; }
  InstanceRange solid() const {
    return {dissolving().count, runs[SolidCasters] + runs[StaticCasters] + runs[SolidOnly]};
  }
  InstanceRange dissolvingCasters() const { return {runs[DissolvingOnly], runs[DissolvingCasters]}; }
  InstanceRange solidCasters() const { return {dissolving().count, runs[SolidCasters]}; }
  InstanceRange staticCasters() const { return {dissolving().count + runs[SolidCasters], runs[StaticCasters]}; }
};

struct SceneView {
  const Camera* camera = nullptr;
  const Light* light = nullptr;
  std::array<MeshBatch, kMeshKindCount> meshes;
  std::vector<const ParticleSystem*> particles;
  int renderers = 0;

  // Fills the view from `scene`, reusing its storage. The pointers stay valid until the
  // scene changes its entities.
  void gather(Scene& scene);

 private:
  std::array<std::array<std::vector<MeshInstance>, MeshBatch::RunCount>, kMeshKindCount> runs_;
};

}  // namespace zd
