#pragma once
// The lit look shared by the mesh and figure passes: the sun worked out per vertex, a flat colour
// per face, the shadow map and the dissolve. A vertex shader of either pass writes vColour, vSun,
// vLocal (the point the dissolve noise is fixed to), vShadow and vCutoff; litProgram() joins it
// with the shared fragment shader in each variant.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/gl/shader_program.h"

namespace zd {

// A mesh's vertex (locations 0-1) and the instance stream of MeshInstance (2-10), as both passes
// read them.
extern const char* const kMeshInstanceInputs;
// The outputs the shared fragment shader reads, for a vertex shader to declare.
extern const char* const kLitVaryings;

// A program of `vertexBody` (after "#version 300 es" and `inputs`) and the shared lit fragment
// shader, with the dissolve and the shadow map compiled in or out.
std::unique_ptr<ShaderProgram> litProgram(const char* inputs, const char* vertexBody, bool dissolve, bool shadows,
                                          const char* label);
// A shadow depth program: `vertexBody` writes vLocal and vCutoff; the fragment shader only cuts
// the dissolve.
std::unique_ptr<ShaderProgram> depthProgram(const char* inputs, const char* vertexBody, bool dissolve, const char* label);

// A frame's light and camera, as every lit program takes them.
struct LitFrame {
  glm::mat4 viewProjection{1.0f};
  glm::mat4 shadowMatrix{1.0f};  // world to shadow map texture coordinates and depth
  glm::vec3 toLight{0, 1, 0};
  glm::vec3 lightColour{0.0f};
  glm::vec3 ambient{0.4f};
  // Sets the uniforms of `p`, which must be in use; the shadow map is read from texture unit 0.
  void apply(ShaderProgram& p) const;
};

}  // namespace zd
