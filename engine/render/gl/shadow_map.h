#pragma once
// ShadowMap: the sun's depth map. fit() places an orthographic light view over the part of the
// world in front of the camera that gets shadows; begin()/end() bracket the depth pass.

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace zd {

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
  void fit(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& lightDirection, float distance);
  const glm::mat4& lightViewProjection() const { return viewProjection_; }
  void begin();  // binds the depth target and clears it
  void end(glm::ivec2 screenSize);
  GLuint texture() const { return texture_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  glm::mat4 viewProjection_{1.0f};
};

}  // namespace zd
