#pragma once
// Renderer: draws a scene's finished frame with GL ES 3.0: clear to the camera's colour, the
// shadow and lit mesh passes (skipping what the UI's opaque parts will cover), particles, then
// the UI on top. Construct and use it only while
// the window's GL context is current; it keeps GPU resources (meshes, shadow map, glyph atlas)
// from frame to frame.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/figure_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/particle_pass.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_view.h"
#include "engine/render/sprite_registry.h"

namespace zd {

class Scene;

struct RenderStats {
  int renderers = 0;  // mesh renderers drawn, figures included
  int drawCalls = 0;  // mesh and figure draw calls, shadow pass and outlines included
  int figureTriangles = 0;  // model figures' triangles drawn, outlines not counted
  int particles = 0;
  int uiElements = 0;
  int meshUploads = 0;  // static mesh uploads since the renderer was made
};

class Renderer {
 public:
  // `sprites` must outlive the renderer.
  explicit Renderer(const SpriteRegistry& sprites);

  // Gathers `scene`, lays out its UI and draws what goes outside the window's picture (the
  // shadow map). Called before the swap of the frame drawn last, it sets up this frame's first
  // work while the driver still fills that one, and the driver's threads move on to this frame at
  // once; draw() does the same itself when it was not called for the scene since the last draw.
  // Nothing may change the scene in between.
  void prepare(Scene* scene);
  // Draws `scene` (nothing but the clear colour when null) into the window's `size` pixels and
  // hands the frame to the driver, whose raster threads fill it until the swap; work done
  // between the two (the next frame's update) runs beside them.
  void draw(Scene* scene, glm::ivec2 size);
  const RenderStats& stats() const { return stats_; }
  // The drawn picture, RGBA, top row first; call before the buffers are swapped.
  Picture readPixels(glm::ivec2 size) const;

 private:
  SceneView view_;
  MeshPass meshes_;
  FigurePass figures_;
  ParticlePass particles_;
  UiPass ui_;
  RenderStats stats_;
  const Scene* prepared_ = nullptr;  // the scene prepare() gathered for the coming draw
  int uiElements_ = 0;               // in the UI laid out for it
};

}  // namespace zd
