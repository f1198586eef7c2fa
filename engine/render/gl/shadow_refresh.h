#pragma once
// ShadowRefresh: decides when the shadow map must be drawn again. Drawing it costs about as much
// as drawing every caster once more, and in a battle most frames move nothing by as much as a
// texel of the map. The map drawn last keeps serving while the light's direction, the covered
// part of the world and every caster stay within one texel of where they were when it was
// drawn; a shadow is then at most one texel behind its caster. A caster added, removed or
// dissolving further redraws it at once.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/scene_view.h"

namespace zd {

class ShadowRefresh {
 public:
  // True when the map drawn for the remembered view no longer serves `view` under `fit`.
  bool needed(const SceneView& view, const ShadowFit& fit) const;
  // The map has just been drawn for `view` under `fit`.
  void drawn(const SceneView& view, const ShadowFit& fit);

 private:
  struct Caster {
    glm::mat4 model;
    float cutoff;
  };

  bool valid_ = false;
  ShadowFit fit_;
  std::array<std::vector<Caster>, kMeshKindCount> casters_;
};

}  // namespace zd
