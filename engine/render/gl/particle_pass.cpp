/*
 * Turns the live particles of the view's systems into an array of quads, streams it to one vertex
 * buffer and draws four vertices per entry. The constructor records the attribute layout once, so
 * draw() only refills the buffer and sets the camera's uniforms. Particles are blended in the
 * order the systems list them, without sorting by depth.
 */
#include "engine/render/gl/particle_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/particle_system.h"

namespace zd {

namespace {

// The corners come from gl_VertexID in triangle strip order, so no corner buffer is needed. They
// span -1 to 1, hence the half: a size of 2 puts corner (1, 1) one unit right and one up.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
flat out vec4 vColour;  // one colour a particle: not interpolated
void main() {
  vec2 corners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));
  vCorner = corners[gl_VertexID];
  vColour = aColour;
  vec3 world = aCentreSize.xyz + (uRight * vCorner.x + uUp * vCorner.y) * (aCentreSize.w * 0.5);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Full precision: Mesa's software rasteriser runs mediump slower.
const char* const kFragment = R"(#version 300 es
precision highp float;
in vec2 vCorner;
flat in vec4 vColour;
out vec4 oColour;
void main() {
  float edge = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
  if (edge <= 0.0) discard;
  oColour = vec4(vColour.rgb, vColour.a * edge);
}
)";

}  // namespace

ParticlePass::ParticlePass() : shader_(kVertex, kFragment, "particles") {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Quad), nullptr);
  // A divisor of 1 advances the attribute once per instance, so the four corners share one Quad.
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Quad), reinterpret_cast<void*>(sizeof(glm::vec4)));
  glVertexAttribDivisor(1, 1);
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

int ParticlePass::draw(const SceneView& view, const glm::mat4& viewProjection, const glm::vec3& cameraRight,
                       const glm::vec3& cameraUp) {
  quads_.clear();
  for (const ParticleSystem* system : view.particles)
    for (const Particle& p : system->particles()) {
      // Share of the lifetime spent: age 1 of 4 gives 0.25. The lifetime must not be zero.
      const float life = p.age / p.lifetime;
      quads_.push_back({glm::vec4(p.position, system->sizeAt(life)), system->colourAt(life)});
    }
  if (quads_.empty()) return 0;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Capacity counts quads, not bytes, and never shrinks: 100 particles in a new pass reserve 200,
  // and the next allocation comes at 201. The buffer keeps its name, so the vertex array stays
  // valid.
  if (quads_.size() > capacity_) {
    capacity_ = quads_.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Quad)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads_.size() * sizeof(Quad)), quads_.data());

  shader_.use();
  glUniformMatrix4fv(shader_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(shader_.uniform("uRight"), 1, glm::value_ptr(cameraRight));
  glUniform3fv(shader_.uniform("uUp"), 1, glm::value_ptr(cameraUp));
  glEnable(GL_DEPTH_TEST);
  // Without depth writes, overlapping particles blend instead of cutting each other out.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads_.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return static_cast<int>(quads_.size());
}

}  // namespace zd
