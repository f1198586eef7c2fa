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
  camera = Camera::main(scene);
  light = firstEnabled<Light>(scene);
  for (auto& kind : runs_)
    for (auto& run : kind) run.clear();
  renderers = 0;
  for (Entity* root : scene.roots())
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
      if (!r->enabled()) continue;
      const auto kind = r->meshKind();
      if (!kind) continue;
      const float cutoff = std::clamp(r->getFloat("_Cutoff"), 0.0f, 1.0f);
      if (cutoff >= 1.0f) continue;  // dissolved away
      const glm::mat4 model = r->entity().transform().worldMatrix();
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
      const MeshBatch::Run run =
          cutoff > 0.0f      ? (r->castShadows ? MeshBatch::DissolvingCasters : MeshBatch::DissolvingOnly)
          : !r->castShadows ? MeshBatch::SolidOnly
          : r->isStatic     ? MeshBatch::StaticCasters
                            : MeshBatch::SolidCasters;
      runs_[static_cast<int>(*kind)][run].push_back({model, r->material.color, normal[0], normal[1], normal[2], cutoff});
      ++renderers;
    }
  for (int k = 0; k < kMeshKindCount; ++k) {
    MeshBatch& batch = meshes[k];
    batch.instances.clear();
    for (int run = 0; run < MeshBatch::RunCount; ++run) {
      batch.runs[run] = static_cast<int>(runs_[k][run].size());
      batch.instances.insert(batch.instances.end(), runs_[k][run].begin(), runs_[k][run].end());
    }
  }
  particles.clear();
  if (auto* sim = scene.findSystem<ParticleSimulation>()) particles = sim->visible();
}

}  // namespace zd
