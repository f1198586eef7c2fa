#include "engine/render/scene_view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_pose.h"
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

// A shape's size before scaling (mesh.h), so a shadow proxy can be fitted to a figure's bounds.
glm::vec3 unitSize(MeshKind kind) {
  return kind == MeshKind::Capsule || kind == MeshKind::Cylinder ? glm::vec3(1, 2, 1) : glm::vec3(1);
}

// A moving figure's proxy stands a little inside its box: its arms, ears and wings are thin. A
// still one's (a building, a rock, a tree's crown) fills it: those are solid blocks.
constexpr float kProxyWidth = 0.75f;

// The colour drawn: the material's, lifted toward a white past saturation by "_Flash" (a hit).
glm::vec4 drawnColour(const MeshRenderer& r) {
  constexpr float kFlashWhite = 20.0f;  // multiplies the light and vertex colours: white even when dark
  const float flash = std::clamp(r.getFloat("_Flash"), 0.0f, 1.0f);
  const glm::vec4& c = r.material.color;
  return flash > 0.0f ? glm::vec4(glm::mix(glm::vec3(c), glm::vec3(kFlashWhite), flash), c.a) : c;
}

}  // namespace

FigureBatch& SceneView::batchOf(const ModelFigure& figure) {
  for (FigureBatch& b : figures)
    if (b.figure == &figure) return b;
  figures.push_back({&figure, {}, 0});
  solidFigures_.emplace_back();
  return figures.back();
}

void SceneView::gatherFigure(const MeshRenderer& r, const ModelFigure& figure, const glm::mat4& model,
                             const glm::mat3& normal, float cutoff) {
  const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r);
  poseNodes(*r.modelData(), skinned ? skinned->playing() : nullptr, skinned ? skinned->playingSeconds() : 0.0f, pose_);
  const float first = static_cast<float>(palette.size() / 3);
  appendPalette(figure, pose_, palette);
  FigureBatch& batch = batchOf(figure);
  const FigureInstance instance{{model, drawnColour(r), normal[0], normal[1], normal[2], cutoff}, first};
  if (cutoff > 0.0f) {
    batch.instances.push_back(instance);
    ++batch.dissolving;
  } else {
    solidFigures_[static_cast<std::size_t>(&batch - figures.data())].push_back(instance);
  }
  figureTriangles += figure.triangles();
  // The shadow: the proxy shape over the rest pose's bounds, until the body is half dissolved;
  // a static figure's joins the cached map.
  const auto proxy = meshKindFromName(r.shadowMesh);
  if (!r.castShadows || !proxy || cutoff >= 0.5f) return;
  const float width = r.isStatic ? 1.0f : kProxyWidth;
  const glm::vec3 size = (figure.boundsMax - figure.boundsMin) * glm::vec3(width, 1.0f, width);
  const glm::mat4 fit = model * glm::translate(glm::mat4(1.0f), (figure.boundsMin + figure.boundsMax) * 0.5f) *
                        glm::scale(glm::mat4(1.0f), glm::max(size, glm::vec3(1e-3f)) / unitSize(*proxy));
  const glm::mat3 fitNormal = glm::transpose(glm::inverse(glm::mat3(fit)));
  runs_[static_cast<int>(*proxy)][r.isStatic ? MeshBatch::StaticShadowOnly : MeshBatch::ShadowOnly].push_back(
      {fit, r.material.color, fitNormal[0], fitNormal[1], fitNormal[2], 0.0f});
}

void SceneView::gather(Scene& scene) {
  camera = Camera::main(scene);
  light = firstEnabled<Light>(scene);
  for (auto& kind : runs_)
    for (auto& run : kind) run.clear();
  renderers = 0;
  figureTriangles = 0;
  palette.clear();
  for (FigureBatch& b : figures) {
    b.instances.clear();
    b.dissolving = 0;
  }
  for (auto& solid : solidFigures_) solid.clear();
  for (Entity* root : scene.roots())
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
      if (!r->enabled()) continue;
      const ModelFigure* figure = r->model.empty() ? nullptr : r->figure();
      if (!r->model.empty() && !figure) continue;
      const auto kind = figure ? std::optional<MeshKind>() : r->meshKind();
      if (!figure && !kind) continue;
      const float cutoff = std::clamp(r->getFloat("_Cutoff"), 0.0f, 1.0f);
      if (cutoff >= 1.0f) continue;  // dissolved away
      const glm::mat4 model = r->entity().transform().worldMatrix();
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
      if (figure) {
        gatherFigure(*r, *figure, model, normal, cutoff);
        ++renderers;
        continue;
      }
      const MeshBatch::Run run =
          cutoff > 0.0f      ? (r->castShadows ? MeshBatch::DissolvingCasters : MeshBatch::DissolvingOnly)
          : !r->castShadows ? MeshBatch::SolidOnly
          : r->isStatic     ? MeshBatch::StaticCasters
                            : MeshBatch::SolidCasters;
      runs_[static_cast<int>(*kind)][run].push_back({model, drawnColour(*r), normal[0], normal[1], normal[2], cutoff});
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
  for (std::size_t b = 0; b < figures.size(); ++b)
    figures[b].instances.insert(figures[b].instances.end(), solidFigures_[b].begin(), solidFigures_[b].end());
  particles.clear();
  if (auto* sim = scene.findSystem<ParticleSimulation>()) particles = sim->visible();
}

}  // namespace zd
