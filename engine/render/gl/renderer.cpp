/*
 * Runs a frame from scene to pixels: gather the view, lay out the UI, refresh the shadow map, then
 * draw meshes, figures, particles and UI. prepare() can do the first three steps early, and
 * prepared_ tells draw() whether they are already done. The passes share view_, so it must stay as
 * gathered until draw() has finished.
 */
#include "engine/render/gl/renderer.h"

#include <algorithm>

#include "engine/render/gl/gl_api.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace zd {

Renderer::Renderer(const SpriteRegistry& sprites) : ui_(sprites) {}

void Renderer::prepare(Scene* scene) {
  prepared_ = scene;
  if (!scene) return;
  view_.gather(*scene);
  uiElements_ = ui_.layout(*scene);
  if (view_.camera) meshes_.drawShadows(view_);
}

void Renderer::draw(Scene* scene, glm::ivec2 size) {
  const bool prepared = scene && prepared_ == scene;
  // One preparation serves one draw; a second draw of the same scene gathers it afresh.
  prepared_ = nullptr;
  if (scene && !prepared) {
    view_.gather(*scene);
    uiElements_ = ui_.layout(*scene);
  }
  stats_ = {};
  glViewport(0, 0, size.x, size.y);
  // glClear obeys the depth mask, so depth writes must be on before clearing.
  glDepthMask(GL_TRUE);
  // Without a scene, view_ may still hold the camera of an earlier one, so it is not consulted.
  const Camera* camera = scene ? view_.camera : nullptr;
  const glm::vec4 clear = camera ? camera->clearColor : glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!scene) return;
  if (camera) {
    // Not prepared: the clear goes to the driver's threads while this one sets up the map.
    if (!prepared) {
      meshes_.drawShadows(view_);
      // Drawing the shadow map leaves its own viewport set.
      glViewport(0, 0, size.x, size.y);
    }
    ui_.drawOccluders(size);
    // Clamping to 1 avoids dividing by zero: a 0 by 0 window gives an aspect of 1.
    const float aspect = static_cast<float>(std::max(size.x, 1)) / static_cast<float>(std::max(size.y, 1));
    const glm::mat4 viewMatrix = camera->view();
    const glm::mat4 projection = camera->projection(aspect);
    // Must follow drawShadows(), because the frame takes the light matrix of the map as last
    // drawn.
    const LitFrame frame = meshes_.litFrame(view_, viewMatrix, projection);
    meshes_.draw(view_, frame);
    figures_.draw(view_, frame, size);
    const Transform& eye = camera->entity().transform();
    stats_.particles = particles_.draw(view_, projection * viewMatrix, eye.right(), eye.up());
    stats_.renderers = view_.renderers;
    stats_.drawCalls = meshes_.drawCalls() + figures_.drawCalls();
    stats_.figureTriangles = view_.figureTriangles;
    glFlush();  // the 3D picture rasterises while this thread lays out the UI
  }
  ui_.draw(size);
  stats_.uiElements = uiElements_;
  stats_.meshUploads = meshes_.buffers().uploads() + figures_.uploads();
  glFlush();  // rasterised by the swap, which can come after the next frame's update
}

Picture Renderer::readPixels(glm::ivec2 size) const {
  const auto w = static_cast<std::size_t>(size.x), h = static_cast<std::size_t>(size.y);
  std::vector<std::uint8_t> bottomUp(w * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  Picture picture{size, std::vector<std::uint8_t>(bottomUp.size())};
  // GL returns the bottom row first: with three rows, output row 0 copies source row 2.
  for (std::size_t row = 0; row < h; ++row)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w * 4), w * 4,
                picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * w * 4));
  return picture;
}

}  // namespace zd
