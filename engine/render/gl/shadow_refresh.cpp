#include "engine/render/gl/shadow_refresh.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// The farthest vertex of each mesh kind from its origin, in the mesh's own units.
float meshRadius(int kind) {
  static const std::array<float, kMeshKindCount> radii = [] {
    std::array<float, kMeshKindCount> r{};
    for (int k = 0; k < kMeshKindCount; ++k)
      for (const MeshVertex& v : proceduralMesh(static_cast<MeshKind>(k)).vertices)
        r[k] = std::max(r[k], glm::length(v.position));
    return r;
  }();
  return radii[kind];
}

InstanceRange casters(const MeshBatch& batch) {
  const InstanceRange dissolving = batch.dissolvingCasters();
  return {dissolving.first, dissolving.count + batch.solidCasters().count};
}

// A bound on how far any point of a mesh of `radius` moved between the two models.
float movement(const glm::mat4& a, const glm::mat4& b, float radius) {
  const glm::mat4 d = a - b;
  float linear = 0.0f;  // Frobenius norm of the 3x3 change
  for (int c = 0; c < 3; ++c) linear += glm::dot(glm::vec3(d[c]), glm::vec3(d[c]));
  return glm::length(glm::vec3(d[3])) + std::sqrt(linear) * radius;
}

// How far the covered part may move before the map is drawn again at once: a jump of the camera,
// not its following.
constexpr float kCoverageJumpTexels = 8.0f;

}  // namespace

ShadowRefresh::Staleness ShadowRefresh::staleness(const SceneView& view, const ShadowFit& fit) const {
  if (!valid_ || fit.radius != fit_.radius) return Staleness::Changed;
  const float texel = fit.texel();
  const float coverageMoved = glm::length(fit.centre - fit_.centre);
  // Turning the light by an angle moves a shadow cast from `radius` away by about angle × radius.
  if (coverageMoved > kCoverageJumpTexels * texel ||
      glm::length(fit.lightDirection - fit_.lightDirection) * fit.radius > texel)
    return Staleness::Changed;
  Staleness out = coverageMoved > texel ? Staleness::Moved : Staleness::Fresh;
  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshBatch& batch = view.meshes[k];
    const InstanceRange range = casters(batch);
    const std::vector<Caster>& before = casters_[k];
    if (static_cast<std::size_t>(range.count) != before.size()) return Staleness::Changed;
    const float radius = meshRadius(k);
    for (int i = 0; i < range.count; ++i) {
      const MeshInstance& now = batch.instances[static_cast<std::size_t>(range.first + i)];
      const Caster& then = before[static_cast<std::size_t>(i)];
      if (now.cutoff != then.cutoff) return Staleness::Changed;
      if (out == Staleness::Fresh && movement(now.model, then.model, radius) > texel) out = Staleness::Moved;
    }
  }
  return out;
}

bool ShadowRefresh::due(const SceneView& view, const ShadowFit& fit) {
  ++framesSinceDrawn_;
  switch (staleness(view, fit)) {
    case Staleness::Fresh: return false;
    case Staleness::Moved: return framesSinceDrawn_ >= 2;
    case Staleness::Changed: return true;
  }
  return true;
}

void ShadowRefresh::drawn(const SceneView& view, const ShadowFit& fit) {
  valid_ = true;
  framesSinceDrawn_ = 0;
  fit_ = fit;
  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshBatch& batch = view.meshes[k];
    const InstanceRange range = casters(batch);
    std::vector<Caster>& out = casters_[k];
    out.clear();
    for (int i = 0; i < range.count; ++i) {
      const MeshInstance& m = batch.instances[static_cast<std::size_t>(range.first + i)];
      out.push_back({m.model, m.cutoff});
    }
  }
}

}  // namespace zd
