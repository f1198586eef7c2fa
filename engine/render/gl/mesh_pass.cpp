#include "engine/render/gl/mesh_pass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/render/gl/lit_shaders.h"
#include "engine/render/light.h"

namespace zd {

namespace {

const char* const kLitVertexBody = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;  // world to shadow map texture coordinates and depth
uniform vec3 uToLight;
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

const char* const kDepthVertexBody = R"(
uniform mat4 uLightViewProjection;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vLocal = aPosition;
  vCutoff = aCutoff;
  gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
}
)";

// Whether the sun falls on any plane. A plane's one normal is its model's up (the middle column
// of its normal matrix); the lit shader multiplies the shadow by the sun's share, so a plane the
// sun is under or behind looks the same without its shadow lookups (in software GL a lookup a
// pixel is most of what the ground costs).
bool sunOnAnyPlane(const MeshBatch& planes, const glm::vec3& toLight) {
  for (const MeshInstance& m : planes.instances)
    if (glm::dot(m.normal1, toLight) > 0.0f) return true;
  return false;
}

}  // namespace

MeshPass::MeshPass() {
  for (int dissolve = 0; dissolve < 2; ++dissolve) {
    for (int shadows = 0; shadows < 2; ++shadows)
      lit_[dissolve * 2 + shadows] = litProgram(kMeshInstanceInputs, kLitVertexBody, dissolve, shadows, "lit");
    depth_[dissolve] = depthProgram(kMeshInstanceInputs, kDepthVertexBody, dissolve, "shadow depth");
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

LitFrame MeshPass::litFrame(const SceneView& view, const glm::mat4& viewMatrix, const glm::mat4& projection) const {
  const Light* light = view.light;
  LitFrame f;
  f.viewProjection = projection * viewMatrix;
  f.shadowMatrix = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f)) *
                   shadowMap_.lightViewProjection();
  f.toLight = -(light ? light->direction() : glm::vec3(0, -1, 0));
  f.lightColour = light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.0f);
  f.ambient = light ? glm::vec3(light->ambient) : glm::vec3(0.4f);
  return f;
}

void MeshPass::draw(const SceneView& view, const LitFrame& frame) {
  const bool shadows = castsShadows(view);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());  // the figure pass after this one reads it too
  // The view mirrors z (see worldToView), which turns outward faces clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // The planes (ground, water) go first and are handed to the rasteriser at once: software GL
  // fills their many pixels on its raster threads while this thread sets up the triangles of
  // everything else. What covers them later overdraws them; the picture is the same.
  for (auto& p : lit_) {
    p->use();
    frame.apply(*p);
  }
  const bool planeShadows = shadows && sunOnAnyPlane(view.meshes[static_cast<int>(MeshKind::Plane)], frame.toLight);
  for (const KindGroup group : {KindGroup::Planes, KindGroup::AllButPlanes}) {
    for (int dissolve = 0; dissolve < 2; ++dissolve) {
      lit(dissolve, group == KindGroup::Planes ? planeShadows : shadows).use();
      drawRuns(view, dissolve ? &MeshBatch::dissolving : &MeshBatch::solid, MeshDetail::Full, group);
    }
    if (group == KindGroup::Planes) glFlush();
  }
  glDisable(GL_CULL_FACE);
}

}  // namespace zd
