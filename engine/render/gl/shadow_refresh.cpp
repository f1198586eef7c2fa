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

}  // namespace

bool ShadowRefresh::needed(const SceneView& view, const ShadowFit& fit) const {
  if (!valid_ || fit.radius != fit_.radius) return true;
  const float texel = fit.texel();
  // Turning the light by an angle moves a shadow cast from `radius` away by about angle × radius.
  if (glm::length(fit.centre - fit_.centre) > texel ||
      glm::length(fit.lightDirection - fit_.lightDirection) * fit.radius > texel)
    return true;
  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshBatch& batch = view.meshes[k];
    const InstanceRange range = casters(batch);
    const std::vector<Caster>& before = casters_[k];
    if (static_cast<std::size_t>(range.count) != before.size()) return true;
    const float radius = meshRadius(k);
    for (int i = 0; i < range.count; ++i) {
      const MeshInstance& now = batch.instances[static_cast<std::size_t>(range.first + i)];
      const Caster& then = before[static_cast<std::size_t>(i)];
      if (now.cutoff != then.cutoff || movement(now.model, then.model, radius) > texel) return true;
    }
  }
  return false;
}

void ShadowRefresh::drawn(const SceneView& view, const ShadowFit& fit) {
  valid_ = true;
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
