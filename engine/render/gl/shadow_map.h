#pragma once
// ShadowMap: the sun's depth map. fit() places an orthographic light view over the part of the
// world in front of the camera that gets shadows; begin()/end() bracket the depth pass that
// draws the map for one fit, which lookups use until the map is drawn again.

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace zd {

// Where the map covers the world and how it sees it.
struct ShadowFit {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 centre{0.0f};  // of the covered sphere
  glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
  float radius = 0.0f;
  float texel() const;  // world size of one texel
};

class ShadowMap {
 public:
  // Texels per side. Software GL pays per texel for drawing and reading the map: 512 saved a
  // fifth of the frame against 1024, and the shadows keep their shapes, with softer edges.
  static constexpr int kSize = 512;

  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Covers a sphere of `distance` diameter ahead of the eye, seen along `lightDirection`.
  static ShadowFit fit(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& lightDirection,
                       float distance);
  // The light view of the map as last drawn.
  const glm::mat4& lightViewProjection() const { return viewProjection_; }
  void begin(const ShadowFit& fit);  // binds the depth target and clears it
  void end();  // binds the window's framebuffer again; the caller sets its viewport
  GLuint texture() const { return texture_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  glm::mat4 viewProjection_{1.0f};
};

}  // namespace zd
