/*
 * Owns a depth texture with its framebuffer and computes the light view that fills it. A pass
 * opens with begin() or beginFrom(), draws its casters and closes with end(). Each opening call
 * stores the light matrix, so later lookups match the map's contents.
 */
#include "engine/render/gl/shadow_map.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace zd {

ShadowMap::ShadowMap() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling returns the result of the depth comparison, 1 where the reference is no farther than
  // the stored depth, and linear filtering blends neighbouring results into softer edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

float ShadowFit::texel() const { return 2.0f * radius / ShadowMap::kSize; }

ShadowFit ShadowMap::fit(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& lightDirection,
                         float distance) {
  const float radius = distance * 0.5f;
  const float cell = radius * kFitCellShare;
  // lookAt needs an up vector that is not parallel to the view, so a nearly vertical light uses z.
  const glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The light's axes (a rotation): the centre snaps to whole cells along each of them.
  const glm::mat3 toLight(glm::lookAt(glm::vec3(0.0f), lightDirection, up));
  const glm::vec3 inLight = toLight * (eye + forward * radius);
  // Snaps per light axis, then the transpose, a rotation's inverse, returns to world space. For
  // distance 40 the radius is 20 and the cell 5, so a coordinate of 12 snaps to 10.
  const glm::vec3 centre = glm::transpose(toLight) * (glm::round(inLight / cell) * cell);
  // Rounding moves the centre by at most half a cell per axis, and this margin keeps the sphere
  // covered: 22.5 in that example.
  const float half = radius + cell * 0.5f;
  // The light's eye sits two halves back and the depth range is four, putting the centre midway.
  const glm::mat4 view = glm::lookAt(centre - lightDirection * half * 2.0f, centre, up);
  return {glm::ortho(-half, half, -half, half, 0.0f, half * 4.0f) * view, centre, lightDirection, half};
}

void ShadowMap::begin(const ShadowFit& fit) {
  viewProjection_ = fit.viewProjection;
  bindForDepth();
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::beginFrom(const ShadowMap& base) {
  viewProjection_ = base.viewProjection_;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, base.framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // A depth blit needs matching formats and GL_NEAREST; both maps get theirs from the same
  // constructor.
  glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  bindForDepth();
}

void ShadowMap::bindForDepth() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
}

void ShadowMap::end() {
  // Left on, the offset would also shift the depths of later passes.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace zd
