#pragma once
// ShadowMap: a sun's depth map. fit() places an orthographic light view over the part of the
// world in front of the camera that gets shadows; begin()/end() bracket the depth pass that
// draws the map for one fit, which lookups use until the map is drawn again; beginFrom() starts
// it as a copy of another map of the same fit (the cached map of the static casters).

#include "engine/render/gl/gl_api.h"
#include <glm/glm.hpp>

namespace zd {

// Where the map covers the world and how it sees it.
struct ShadowFit {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 centre{0.0f};  // of the covered square, on a grid of cells: it stays while the eye moves within one
  glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
  float radius = 0.0f;  // half the covered square's side
  float texel() const;  // world size of one texel
};

class ShadowMap {
 public:
  // Texels per side. Software GL pays per texel for drawing and reading the map: 512 saved a
  // fifth of the frame against 1024, and the shadows keep their shapes, with softer edges.
  static constexpr int kSize = 512;
  // A fit's grid cell, as a share of the covered radius: a texel an eighth larger, and the
  // cached map drawn again once per cell the camera crosses.
  static constexpr float kFitCellShare = 0.25f;

  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Covers a sphere of `distance` diameter ahead of the eye, seen along `lightDirection`. The
  // covered square is centred on the cell of a grid (a quarter of that radius wide) holding the
  // sphere's centre and is wider by half a cell, so the fit and the static casters' map stay the
  // same while the camera moves within the cell.
  static ShadowFit fit(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& lightDirection,
                       float distance);
  // The light view of the map as last drawn.
  const glm::mat4& lightViewProjection() const { return viewProjection_; }
  void begin(const ShadowFit& fit);  // binds the depth target and clears it
  void beginFrom(const ShadowMap& base);  // binds the depth target holding a copy of `base`, and its fit
  void end();  // binds the window's framebuffer again; the caller sets its viewport
  GLuint texture() const { return texture_; }

 private:
  void bindForDepth();  // the depth target, its viewport, depth writes and the depth offset
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  glm::mat4 viewProjection_{1.0f};
};

}  // namespace zd
