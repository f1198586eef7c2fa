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

// Dissolving casters and solid casters that may move: one run after the other.
InstanceRange movingCasters(const MeshBatch& batch) {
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

bool ShadowRefresh::staticStale(const SceneView& view, const ShadowFit& fit) const {
  if (!valid_ || fit.radius != fit_.radius || fit.centre != fit_.centre) return true;
  // Turning the light by an angle moves a shadow cast from `radius` away by about angle × radius.
  if (glm::length(fit.lightDirection - fit_.lightDirection) * fit.radius > fit.texel()) return true;
  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshBatch& batch = view.meshes[k];
    const InstanceRange range = batch.staticCasters();
    const std::vector<glm::mat4>& before = static_[k];
    if (static_cast<std::size_t>(range.count) != before.size()) return true;
    // Still things give the same matrices frame after frame; any difference is a real change.
    for (int i = 0; i < range.count; ++i)
      if (batch.instances[static_cast<std::size_t>(range.first + i)].model != before[static_cast<std::size_t>(i)])
        return true;
  }
  return false;
}

ShadowRefresh::Staleness ShadowRefresh::movingStaleness(const SceneView& view) const {
  const float texel = fit_.texel();
  Staleness out = Staleness::Fresh;
  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshBatch& batch = view.meshes[k];
    const InstanceRange range = movingCasters(batch);
    const std::vector<Caster>& before = moving_[k];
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

ShadowRedraw ShadowRefresh::needed(const SceneView& view, const ShadowFit& fit) const {
  if (staticStale(view, fit)) return ShadowRedraw::All;
  return movingStaleness(view) == Staleness::Fresh ? ShadowRedraw::None : ShadowRedraw::Moving;
}

ShadowRedraw ShadowRefresh::due(const SceneView& view, const ShadowFit& fit) {
  ++framesSinceDrawn_;
  if (staticStale(view, fit)) return ShadowRedraw::All;
  switch (movingStaleness(view)) {
    case Staleness::Fresh: return ShadowRedraw::None;
    case Staleness::Moved: return framesSinceDrawn_ >= 2 ? ShadowRedraw::Moving : ShadowRedraw::None;
    case Staleness::Changed: return ShadowRedraw::Moving;
  }
  return ShadowRedraw::All;
}

void ShadowRefresh::drawn(const SceneView& view, const ShadowFit& fit, ShadowRedraw what) {
  if (what == ShadowRedraw::None) return;
  framesSinceDrawn_ = 0;
  if (what == ShadowRedraw::All) {
    valid_ = true;
    fit_ = fit;
    for (int k = 0; k < kMeshKindCount; ++k) {
      const MeshBatch& batch = view.meshes[k];
      const InstanceRange range = batch.staticCasters();
      std::vector<glm::mat4>& out = static_[k];
      out.clear();
      for (int i = 0; i < range.count; ++i) out.push_back(batch.instances[static_cast<std::size_t>(range.first + i)].model);
    }
  }
  for (int k = 0; k < kMeshKindCount; ++k) {
    const MeshBatch& batch = view.meshes[k];
    const InstanceRange range = movingCasters(batch);
    std::vector<Caster>& out = moving_[k];
    out.clear();
    for (int i = 0; i < range.count; ++i) {
      const MeshInstance& m = batch.instances[static_cast<std::size_t>(range.first + i)];
      out.push_back({m.model, m.cutoff});
    }
  }
}

}  // namespace zd
