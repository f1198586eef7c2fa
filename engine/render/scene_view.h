#pragma once
// SceneView: what one frame draws of a scene, gathered from its active, enabled components:
// the first camera and light found (roots in order, depth first), every mesh renderer as an
// instance of its mesh kind (shadow casters first within each kind), and the particle systems
// with live particles. It holds no GL, so the gathering is the same with or without a window.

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
  float cutoff;  // dissolve "_Cutoff": 0 whole, 1 gone
  float pad[3];
};

struct SceneView {
  const Camera* camera = nullptr;
  const Light* light = nullptr;
  std::array<std::vector<MeshInstance>, kMeshKindCount> instances;
  std::array<int, kMeshKindCount> casterCount{};  // leading instances that cast shadows
  std::vector<const ParticleSystem*> particles;
  int renderers = 0;

  // Fills the view from `scene`, reusing its storage. The pointers stay valid until the
  // scene changes its entities.
  void gather(Scene& scene);
};

}  // namespace zd
