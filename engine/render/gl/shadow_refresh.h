#pragma once
// ShadowRefresh: decides when the shadow maps must be drawn again. The sun's shadows come from
// two maps of one fit: the cached map of the static casters (buildings, trees, rocks), and the
// frame's map, a copy of the cached one with the moving casters drawn over it.
//
// The cached map is drawn again (and the frame's with it) only when the fit changes (the
// covered part moves to its next cell, the light turns by more than a texel, the shadow
// distance changes) or a static caster is added, removed or moved. The frame's map keeps serving
// while every moving caster stays within one texel of where it was when it was drawn; a shadow
// is then at most one texel behind its caster. A moving caster added, removed or dissolving
// further redraws it at once; moving on, at most every second frame: in a crowded battle
// something always moves a texel, and a shadow one frame behind its caster (about 5 cm at a
// monster's run) is not seen.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/scene_view.h"

namespace zd {

enum class ShadowRedraw {
  None,    // both maps serve as they are
  Moving,  // the frame's map: the cached one copied, the moving casters drawn over it
  All,     // the cached map of the static casters first, then the frame's
};

class ShadowRefresh {
 public:
  // What the maps drawn for the remembered view need for `view` under `fit`, ignoring the
  // frame-count rule of due().
  ShadowRedraw needed(const SceneView& view, const ShadowFit& fit) const;
  // What to draw this frame; call once a frame, and drawn() when something is drawn.
  ShadowRedraw due(const SceneView& view, const ShadowFit& fit);
  // The maps have just been drawn for `view`: both under `fit` for All, only the frame's for
  // Moving (under the fit remembered, which it then keeps).
  void drawn(const SceneView& view, const ShadowFit& fit, ShadowRedraw what);
  // The fit both maps were drawn for.
  const ShadowFit& fit() const { return fit_; }

 private:
  enum class Staleness {
    Fresh,
    Moved,    // moving casters moved on by more than a texel
    Changed,  // moving casters added, removed or dissolving further: drawn again at once
  };
  bool staticStale(const SceneView& view, const ShadowFit& fit) const;
  Staleness movingStaleness(const SceneView& view) const;

  struct Caster {
    glm::mat4 model;
    float cutoff;
  };

  bool valid_ = false;
  int framesSinceDrawn_ = 0;
  ShadowFit fit_;
  std::array<std::vector<Caster>, kMeshKindCount> moving_;
  std::array<std::vector<glm::mat4>, kMeshKindCount> static_;
};

}  // namespace zd
