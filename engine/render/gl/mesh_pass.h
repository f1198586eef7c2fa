#pragma once
// MeshPass: draws a SceneView's meshes, one instanced call per mesh kind and run: the shadow
// depth pass (when the light casts shadows and ShadowRefresh finds the last maps stale: the
// static casters into their cached map, then that map copied and the moving casters drawn
// over it into the frame's map), then the
// lit pass with the sun, the ambient light, the shadow map and the dissolve cut-off, planes
// first. Each combination of dissolve and shadows has its own compiled program, so a solid mesh
// never pays for the dissolve noise (software GL runs every branch of a shader), and planes the
// sun does not fall on (the ground once the sun is down) skip the shadow map.

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/gl/lit_shaders.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/shadow_refresh.h"
#include "engine/render/scene_view.h"

namespace zd {

class MeshPass {
 public:
  MeshPass();
  // Uploads the view's instances and draws the shadow map when it is due; leaves the window's
  // framebuffer bound. Call it first in a frame.
  void drawShadows(const SceneView& view);
  // The light, shadow map and camera of the view drawShadows() was given, for every lit pass.
  LitFrame litFrame(const SceneView& view, const glm::mat4& viewMatrix, const glm::mat4& projection) const;
  // Draws the lit pass of that view into the bound framebuffer, leaving the shadow map bound to
  // texture unit 0.
  void draw(const SceneView& view, const LitFrame& frame);
  static bool castsShadows(const SceneView& view);
  int drawCalls() const { return drawCalls_; }
  const MeshBuffers& buffers() const { return buffers_; }

 private:
  enum class KindGroup { All, Planes, AllButPlanes };
  void drawRuns(const SceneView& view, InstanceRange (MeshBatch::*run)() const, MeshDetail detail,
                KindGroup group = KindGroup::All);
  // One run of casters into the bound shadow map, under the remembered fit.
  void drawCasters(const SceneView& view, InstanceRange (MeshBatch::*run)() const, bool dissolve);
  ShaderProgram& lit(bool dissolve, bool shadows) { return *lit_[(dissolve ? 2 : 0) + (shadows ? 1 : 0)]; }

  MeshBuffers buffers_;
  ShadowMap staticShadows_;  // the static casters alone
  ShadowMap shadowMap_;      // the frame's: the static map with the moving casters over it
  ShadowRefresh shadowRefresh_;
  std::array<std::unique_ptr<ShaderProgram>, 4> lit_;    // by dissolve, shadows
  std::array<std::unique_ptr<ShaderProgram>, 2> depth_;  // by dissolve
  int drawCalls_ = 0;
};

}  // namespace zd
