#pragma once
// MeshPass: draws a SceneView's meshes, one instanced call per mesh kind: the shadow depth pass
// (when the light casts shadows) and the lit pass with the sun, the ambient light, the shadow
// map and the dissolve cut-off.

#include <glm/glm.hpp>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/scene_view.h"

namespace zd {

class MeshPass {
 public:
  MeshPass();
  // Draws into the bound framebuffer of `screenSize` pixels; the camera's matrices are given.
  void draw(const SceneView& view, const glm::mat4& viewMatrix, const glm::mat4& projection, glm::ivec2 screenSize);
  int drawCalls() const { return drawCalls_; }
  const MeshBuffers& buffers() const { return buffers_; }

 private:
  MeshBuffers buffers_;
  ShadowMap shadowMap_;
  ShaderProgram lit_;
  ShaderProgram depth_;
  int drawCalls_ = 0;
};

}  // namespace zd
