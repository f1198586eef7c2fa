#include "engine/render/scene_view.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_simulation.h"
#include "engine/render/particle_system.h"

namespace zd {

namespace {

template <typename T>
const T* firstEnabled(Scene& scene) {
  for (Entity* root : scene.roots())
    for (T* c : root->getComponentsInChildren<T>())
      if (c->enabled()) return c;
  return nullptr;
}

}  // namespace

void SceneView::gather(Scene& scene) {
  camera = firstEnabled<Camera>(scene);
  light = firstEnabled<Light>(scene);
  for (auto& list : instances) list.clear();
  std::array<std::vector<MeshInstance>, kMeshKindCount> nonCasters;
  renderers = 0;
  for (Entity* root : scene.roots())
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
      if (!r->enabled()) continue;
      const auto kind = r->meshKind();
      if (!kind) continue;
      const float cutoff = std::clamp(r->getFloat("_Cutoff"), 0.0f, 1.0f);
      if (cutoff >= 1.0f) continue;  // dissolved away
      const MeshInstance instance{r->entity().transform().worldMatrix(), r->material.color, cutoff, {}};
      auto& list = r->castShadows ? instances : nonCasters;
      list[static_cast<int>(*kind)].push_back(instance);
      ++renderers;
    }
  for (int k = 0; k < kMeshKindCount; ++k) {
    casterCount[k] = static_cast<int>(instances[k].size());
    instances[k].insert(instances[k].end(), nonCasters[k].begin(), nonCasters[k].end());
  }
  particles.clear();
  if (auto* sim = scene.findSystem<ParticleSimulation>()) particles = sim->visible();
}

}  // namespace zd
