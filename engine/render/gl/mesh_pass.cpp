#include "engine/render/gl/mesh_pass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace zd {

namespace {

const char* const kInstanceInputs = R"(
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

// The sun's light is worked out per vertex: the meshes are low-poly and flat-shaded in spirit,
// and software GL pays per pixel for every instruction of the fragment shader and for every
// interpolated value. A renderer's colour is the same all over it, so it goes flat (not
// interpolated) beside the sun's share.
const char* const kLitVertexBody = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;  // world to shadow map texture coordinates and depth
uniform vec3 uToLight;
flat out vec3 vColour;
out float vSun;  // how square the sun falls on the surface, 0 to 1
out vec3 vLocal;
out vec3 vShadow;
flat out float vCutoff;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 normal = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  vColour = aColour.rgb;
  vSun = max(dot(normal, uToLight), 0.0);
  vLocal = aPosition;
  vCutoff = aCutoff;
  vShadow = (uShadowMatrix * world).xyz;  // orthographic: w is 1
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

const char* const kDepthVertexBody = R"(
uniform mat4 uLightViewProjection;
out vec3 vLocal;
flat out float vCutoff;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vLocal = aPosition;
  vCutoff = aCutoff;
  gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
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

std::unique_ptr<ShaderProgram> program(const char* vertexBody, const char* fragmentBody, bool dissolve, bool shadows,
                                       const char* label) {
  const std::string version = "#version 300 es\n";
  const std::string defines = std::string(dissolve ? "#define DISSOLVE\n" : "") + (shadows ? "#define SHADOWS\n" : "");
  const std::string vertex = version + kInstanceInputs + vertexBody;
  const std::string fragment = version + defines + "precision highp float;\n" + kDissolve + fragmentBody;
  return std::make_unique<ShaderProgram>(vertex.c_str(), fragment.c_str(), label);
}

}  // namespace

MeshPass::MeshPass() {
  for (int dissolve = 0; dissolve < 2; ++dissolve) {
    for (int shadows = 0; shadows < 2; ++shadows)
      lit_[dissolve * 2 + shadows] = program(kLitVertexBody, kLitFragment, dissolve, shadows, "lit");
    depth_[dissolve] = program(kDepthVertexBody, kDepthFragment, dissolve, false, "shadow depth");
  }
}

void MeshPass::drawRuns(const SceneView& view, InstanceRange (MeshBatch::*run)() const, MeshDetail detail,
                        KindGroup group) {
  for (int k = 0; k < kMeshKindCount; ++k) {
    const bool plane = static_cast<MeshKind>(k) == MeshKind::Plane;
    if (group != KindGroup::All && plane != (group == KindGroup::Planes)) continue;
    const InstanceRange range = (view.meshes[k].*run)();
    if (range.count == 0) continue;
    buffers_.draw(static_cast<MeshKind>(k), detail, range);
    ++drawCalls_;
  }
}

bool MeshPass::castsShadows(const SceneView& view) {
  const Light* light = view.light;
  return light && light->shadows && light->intensity > 0.0f;
}

void MeshPass::drawShadows(const SceneView& view) {
  drawCalls_ = 0;
  for (int k = 0; k < kMeshKindCount; ++k)
    if (!view.meshes[k].instances.empty()) buffers_.setInstances(static_cast<MeshKind>(k), view.meshes[k].instances);
  if (!castsShadows(view)) return;
  const Light& light = *view.light;
  const Transform& eye = view.camera->entity().transform();
  const ShadowFit fit = ShadowMap::fit(eye.position(), eye.forward(), light.direction(), light.shadowDistance);
  const ShadowRedraw redraw = shadowRefresh_.due(view, fit);
  if (redraw == ShadowRedraw::None) return;
  shadowRefresh_.drawn(view, fit, redraw);
  // The light's view is not mirrored: outward faces stay counter-clockwise. Only the faces
  // towards the light are drawn; the depth offset keeps them from shadowing themselves. The
  // casters are their low-polygon proxies: a 512-texel map cannot show the difference.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  if (redraw == ShadowRedraw::All) {
    staticShadows_.begin(shadowRefresh_.fit());
    drawCasters(view, &MeshBatch::staticCasters, false);
  }
  shadowMap_.beginFrom(staticShadows_);
  for (int dissolve = 0; dissolve < 2; ++dissolve)
    drawCasters(view, dissolve ? &MeshBatch::dissolvingCasters : &MeshBatch::solidCasters, dissolve);
  shadowMap_.end();
  glDisable(GL_CULL_FACE);
}

void MeshPass::drawCasters(const SceneView& view, InstanceRange (MeshBatch::*run)() const, bool dissolve) {
  ShaderProgram& p = *depth_[dissolve ? 1 : 0];
  p.use();
  glUniformMatrix4fv(p.uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(shadowRefresh_.fit().viewProjection));
  drawRuns(view, run, MeshDetail::ShadowProxy);
}

void MeshPass::draw(const SceneView& view, const glm::mat4& viewMatrix, const glm::mat4& projection) {
  const Light* light = view.light;
  const bool shadows = castsShadows(view);
  const glm::vec3 lightDirection = light ? light->direction() : glm::vec3(0, -1, 0);
  const glm::mat4 shadowMatrix = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                                 glm::scale(glm::mat4(1.0f), glm::vec3(0.5f)) * shadowMap_.lightViewProjection();
  const glm::vec3 lightColour = light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.0f);
  const glm::vec3 ambient = light ? glm::vec3(light->ambient) : glm::vec3(0.4f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  // The view mirrors z (see worldToView), which turns outward faces clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // The planes (ground, water) go first and are handed to the rasteriser at once: software GL
  // fills their many pixels on its raster threads while this thread sets up the triangles of
  // everything else. What covers them later overdraws them; the picture is the same.
  for (int dissolve = 0; dissolve < 2; ++dissolve) {
    ShaderProgram& p = lit(dissolve, shadows);
    p.use();
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(projection * viewMatrix));
    glUniformMatrix4fv(p.uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform3fv(p.uniform("uToLight"), 1, glm::value_ptr(-lightDirection));
    glUniform3fv(p.uniform("uLightColour"), 1, glm::value_ptr(lightColour));
    glUniform3fv(p.uniform("uAmbient"), 1, glm::value_ptr(ambient));
    glUniform1i(p.uniform("uShadowMap"), 0);
  }
  for (const KindGroup group : {KindGroup::Planes, KindGroup::AllButPlanes}) {
    for (int dissolve = 0; dissolve < 2; ++dissolve) {
      lit(dissolve, shadows).use();
      drawRuns(view, dissolve ? &MeshBatch::dissolving : &MeshBatch::solid, MeshDetail::Full, group);
    }
    if (group == KindGroup::Planes) glFlush();
  }
  glDisable(GL_CULL_FACE);
}

}  // namespace zd
