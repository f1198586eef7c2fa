#include "engine/render/gl/mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace zd {

namespace {

const char* const kInstanceInputs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColour;
layout(location = 7) in float aCutoff;
)";

const char* const kLitVertexBody = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec3 vLocal;
out vec4 vColour;
out vec4 vShadow;
out float vCutoff;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vLocal = aPosition;
  vColour = aColour;
  vCutoff = aCutoff;
  vShadow = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Value noise in [0, 1): the dissolve threshold, fixed to the object. A fragment whose noise is
// below the cut-off is discarded, in the lit pass and in the shadow pass alike.
const char* const kDissolve = R"(
float hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x), mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x), mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
)";

const char* const kLitFragment = R"(
precision highp sampler2DShadow;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform float uShadows;
uniform sampler2DShadow uShadowMap;
in vec3 vNormal;
in vec3 vLocal;
in vec4 vColour;
in vec4 vShadow;
in float vCutoff;
out vec4 oColour;

void main() {
  if (vCutoff > 0.0) {
    float n = noise(vLocal * 5.0) * 0.999;
    if (n < vCutoff) discard;
    if (n < vCutoff + 0.04) { oColour = vec4(1.0, 0.55, 0.15, 1.0); return; }  // the burning edge
  }
  vec3 normal = normalize(vNormal);
  float lambert = max(dot(normal, uToLight), 0.0);
  float lit = 1.0;
  if (uShadows > 0.5 && lambert > 0.0) {
    vec3 s = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (s.x > 0.0 && s.x < 1.0 && s.y > 0.0 && s.y < 1.0 && s.z < 1.0) lit = texture(uShadowMap, s);
  }
  vec3 colour = vColour.rgb * (uAmbient + uLightColour * lambert * lit);
  oColour = vec4(colour, 1.0);
}
)";

const char* const kDepthVertexBody = R"(
uniform mat4 uLightViewProjection;
out vec3 vLocal;
out float vCutoff;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vLocal = aPosition;
  vCutoff = aCutoff;
  gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
}
)";

const char* const kDepthFragment = R"(
in vec3 vLocal;
in float vCutoff;
void main() {
  if (vCutoff > 0.0 && noise(vLocal * 5.0) * 0.999 < vCutoff) discard;
}
)";

const char* const kVersion = "#version 300 es\n";

std::string join(const char* a, const char* b) { return std::string(a) + b; }
std::string fragment(const char* body) { return std::string(kVersion) + "precision highp float;\n" + kDissolve + body; }

}  // namespace

MeshPass::MeshPass()
    : lit_(join(kInstanceInputs, kLitVertexBody).c_str(), fragment(kLitFragment).c_str(), "lit"),
      depth_(join(kInstanceInputs, kDepthVertexBody).c_str(), fragment(kDepthFragment).c_str(), "shadow depth") {}

void MeshPass::draw(const SceneView& view, const glm::mat4& viewMatrix, const glm::mat4& projection,
                    glm::ivec2 screenSize) {
  drawCalls_ = 0;
  for (int k = 0; k < kMeshKindCount; ++k)
    if (!view.instances[k].empty()) buffers_.setInstances(static_cast<MeshKind>(k), view.instances[k]);

  const Light* light = view.light;
  const bool shadows = light && light->shadows && light->intensity > 0.0f;
  const glm::vec3 lightDirection = light ? light->direction() : glm::vec3(0, -1, 0);
  if (shadows) {
    const Transform& eye = view.camera->entity().transform();
    shadowMap_.fit(eye.position(), eye.forward(), lightDirection, light->shadowDistance);
    shadowMap_.begin();
    depth_.use();
    glUniformMatrix4fv(depth_.uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(shadowMap_.lightViewProjection()));
    glDisable(GL_CULL_FACE);
    for (int k = 0; k < kMeshKindCount; ++k)
      if (view.casterCount[k] > 0) {
        buffers_.draw(static_cast<MeshKind>(k), view.casterCount[k]);
        ++drawCalls_;
      }
    shadowMap_.end(screenSize);
  }

  lit_.use();
  glUniformMatrix4fv(lit_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(projection * viewMatrix));
  glUniformMatrix4fv(lit_.uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(shadowMap_.lightViewProjection()));
  const glm::vec3 lightColour = light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.0f);
  const glm::vec3 ambient = light ? glm::vec3(light->ambient) : glm::vec3(0.4f);
  glUniform3fv(lit_.uniform("uToLight"), 1, glm::value_ptr(-lightDirection));
  glUniform3fv(lit_.uniform("uLightColour"), 1, glm::value_ptr(lightColour));
  glUniform3fv(lit_.uniform("uAmbient"), 1, glm::value_ptr(ambient));
  glUniform1f(lit_.uniform("uShadows"), shadows ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  glUniform1i(lit_.uniform("uShadowMap"), 0);
  // The view mirrors z (see worldToView), which turns outward faces clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  for (int k = 0; k < kMeshKindCount; ++k)
    if (!view.instances[k].empty()) {
      buffers_.draw(static_cast<MeshKind>(k), static_cast<int>(view.instances[k].size()));
      ++drawCalls_;
    }
  glDisable(GL_CULL_FACE);
}

}  // namespace zd
