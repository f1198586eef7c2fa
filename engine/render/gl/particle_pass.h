#pragma once
// ParticlePass: every live particle as a camera-facing, soft round quad in one instanced call,
// blended over the lit scene (depth tested, not written).

#include <vector>

#include "engine/render/gl/gl_api.h"
#include <glm/glm.hpp>

#include "engine/render/gl/shader_program.h"
#include "engine/render/scene_view.h"

namespace zd {

class ParticlePass {
 public:
  ParticlePass();
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  // `cameraRight`/`cameraUp` are world axes of the view. Returns the particles drawn.
  int draw(const SceneView& view, const glm::mat4& viewProjection, const glm::vec3& cameraRight,
           const glm::vec3& cameraUp);

 private:
  struct Quad {
    glm::vec4 centreSize;  // world centre, size in metres
    glm::vec4 colour;
  };
  ShaderProgram shader_;
  GLuint vao_ = 0, buffer_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Quad> quads_;
};

}  // namespace zd
