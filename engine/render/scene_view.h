#pragma once
// SceneView: what one frame draws of a scene, gathered from its active, enabled components:
// the first camera and light found (roots in order, depth first), every mesh renderer as an
// instance of its mesh kind or of its model's figure (posed by its clip), and the particle systems
// with live particles. It holds no GL, so the gathering is the same with or without a window.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/model.h"

namespace zd {

class Scene;
class Camera;
class Light;
class ParticleSystem;
class MeshRenderer;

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

// The instances of one mesh kind in seven consecutive runs, so that each pass draws what it
// needs with one call per run and only dissolving meshes pay for the dissolve: dissolving
// non-casters, dissolving casters, shadows only (stand-ins for model figures that may move),
// solid casters that may move, solid non-casters, solid casters marked static, and shadows only
// of static figures (the last two keep their shadows in a cached map).
struct MeshBatch {
  enum Run {
    DissolvingOnly,
    DissolvingCasters,
    ShadowOnly,
    SolidCasters,
    SolidOnly,
    StaticCasters,
    StaticShadowOnly,
    RunCount
  };
  std::vector<MeshInstance> instances;
  std::array<int, RunCount> runs{};  // lengths

  InstanceRange dissolving() const { return {0, runs[DissolvingOnly] + runs[DissolvingCasters]}; }
  InstanceRange solid() const {
    return {dissolving().count + runs[ShadowOnly], runs[SolidCasters] + runs[SolidOnly] + runs[StaticCasters]};
  }
  InstanceRange dissolvingCasters() const { return {runs[DissolvingOnly], runs[DissolvingCasters]}; }
  // The solid casters that may move, the shadow-only ones among them.
  InstanceRange solidCasters() const { return {dissolving().count, runs[ShadowOnly] + runs[SolidCasters]}; }
  // The static casters, the shadow-only ones among them.
  InstanceRange staticCasters() const {
    return {dissolving().count + runs[ShadowOnly] + runs[SolidCasters] + runs[SolidOnly],
            runs[StaticCasters] + runs[StaticShadowOnly]};
  }
};

// One drawn model figure: a mesh instance and where its palette starts.
struct FigureInstance {
  MeshInstance mesh;
  float palette;  // the index of its first matrix in SceneView::palette (three rows a matrix)
};

// The instances of one figure, dissolving ones first.
struct FigureBatch {
  const ModelFigure* figure = nullptr;
  std::vector<FigureInstance> instances;
  int dissolving = 0;

  InstanceRange dissolvingRange() const { return {0, dissolving}; }
  InstanceRange solidRange() const { return {dissolving, static_cast<int>(instances.size()) - dissolving}; }
};

struct SceneView {
  const Camera* camera = nullptr;
  const Light* light = nullptr;
  std::array<MeshBatch, kMeshKindCount> meshes;
  std::vector<FigureBatch> figures;  // one per figure ever drawn; empty ones are kept for reuse
  std::vector<glm::vec4> palette;    // every figure instance's matrices, three rows each
  int figureTriangles = 0;           // drawn this frame, outline not counted
  std::vector<const ParticleSystem*> particles;
  int renderers = 0;

  // Fills the view from `scene`, reusing its storage. The pointers stay valid until the
  // scene changes its entities.
  void gather(Scene& scene);

 private:
  void gatherFigure(const MeshRenderer& r, const ModelFigure& figure, const glm::mat4& model, const glm::mat3& normal,
                    float cutoff);
  FigureBatch& batchOf(const ModelFigure& figure);

  std::array<std::array<std::vector<MeshInstance>, MeshBatch::RunCount>, kMeshKindCount> runs_;
  std::vector<std::vector<FigureInstance>> solidFigures_;  // by batch, joined after the dissolving ones
  std::vector<glm::mat4> pose_;
};

}  // namespace zd
