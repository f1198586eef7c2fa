#include "engine/render/gl/lit_shaders.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace zd {

namespace {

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
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
flat in vec3 vColour;
in float vSun;
in vec3 vLocal;
in vec3 vShadow;
flat in float vCutoff;
out vec4 oColour;

void main() {
#ifdef DISSOLVE
  float n = noise(vLocal * 5.0) * 0.999;
  if (n < vCutoff) discard;
  if (n < vCutoff + 0.04) { oColour = vec4(1.0, 0.55, 0.15, 1.0); return; }  // the burning edge
#endif
  float lit = 1.0;
#ifdef SHADOWS
  if (all(greaterThan(vShadow.xy, vec2(0.0))) && all(lessThan(vShadow, vec3(1.0)))) lit = texture(uShadowMap, vShadow);
#endif
  oColour = vec4(vColour * (uAmbient + uLightColour * (vSun * lit)), 1.0);
}
)";

const char* const kDepthFragment = R"(
in vec3 vLocal;
flat in float vCutoff;
void main() {
#ifdef DISSOLVE
  if (noise(vLocal * 5.0) * 0.999 < vCutoff) discard;
#endif
}
)";

std::string fragmentSource(const char* body, bool dissolve, bool shadows) {
  const std::string defines = std::string(dissolve ? "#define DISSOLVE\n" : "") + (shadows ? "#define SHADOWS\n" : "");
  return "#version 300 es\n" + defines + "precision highp float;\n" + kDissolve + body;
}

}  // namespace

// The sun's light is worked out per vertex: the meshes are low-poly and flat-shaded in spirit,
// and software GL pays per pixel for every instruction of the fragment shader and for every
// interpolated value. A renderer's colour is the same all over it, so it goes flat (not
// interpolated) beside the sun's share.
const char* const kMeshInstanceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColour;
layout(location = 7) in float aCutoff;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
)";

const char* const kLitVaryings = R"(
flat out vec3 vColour;
out float vSun;  // how square the sun falls on the surface, 0 to 1
out vec3 vLocal;
out vec3 vShadow;
flat out float vCutoff;
)";

std::unique_ptr<ShaderProgram> litProgram(const char* inputs, const char* vertexBody, bool dissolve, bool shadows,
                                          const char* label) {
  const std::string vertex = std::string("#version 300 es\n") + inputs + kLitVaryings + vertexBody;
  return std::make_unique<ShaderProgram>(vertex.c_str(), fragmentSource(kLitFragment, dissolve, shadows).c_str(), label);
}

std::unique_ptr<ShaderProgram> depthProgram(const char* inputs, const char* vertexBody, bool dissolve, const char* label) {
  const std::string vertex = std::string("#version 300 es\n") + inputs + "out vec3 vLocal;\nflat out float vCutoff;\n" + vertexBody;
  return std::make_unique<ShaderProgram>(vertex.c_str(), fragmentSource(kDepthFragment, dissolve, false).c_str(), label);
}

void LitFrame::apply(ShaderProgram& p) const {
  glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(p.uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
  glUniform3fv(p.uniform("uToLight"), 1, glm::value_ptr(toLight));
  glUniform3fv(p.uniform("uLightColour"), 1, glm::value_ptr(lightColour));
  glUniform3fv(p.uniform("uAmbient"), 1, glm::value_ptr(ambient));
  glUniform1i(p.uniform("uShadowMap"), 0);
}

}  // namespace zd
