#pragma once
// ShadowRefresh: decides when the shadow map must be drawn again. Drawing it costs about as much
// as drawing every caster once more, and in a battle most frames move nothing by as much as a
// texel of the map. The map drawn last keeps serving while the light's direction, the covered
// part of the world and every caster stay within one texel of where they were when it was
// drawn; a shadow is then at most one texel behind its caster. A caster added, removed or
// dissolving further, the light turning or the covered part jumping redraws it at once. Casters
// and the covered part moving on redraw it at most every second frame: in a crowded battle
// something always moves a texel, and a shadow one frame behind its caster (about 5 cm at a
// monster's run) is not seen.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/scene_view.h"

namespace zd {

class ShadowRefresh {
 public:
  // True when the map drawn for the remembered view no longer serves `view` under `fit`.
  bool needed(const SceneView& view, const ShadowFit& fit) const { return staleness(view, fit) != Staleness::Fresh; }
  // Whether to draw the map for this frame; call once a frame, and drawn() when it is drawn.
  bool due(const SceneView& view, const ShadowFit& fit);
  // The map has just been drawn for `view` under `fit`.
  void drawn(const SceneView& view, const ShadowFit& fit);

 private:
  enum class Staleness {
    Fresh,
    Moved,    // casters or the covered part moved on by more than a texel
    Changed,  // anything else: drawn again at once
  };
  Staleness staleness(const SceneView& view, const ShadowFit& fit) const;

  struct Caster {
    glm::mat4 model;
    float cutoff;
  };

  bool valid_ = false;
  int framesSinceDrawn_ = 0;
  ShadowFit fit_;
  std::array<std::vector<Caster>, kMeshKindCount> casters_;
};

}  // namespace zd
