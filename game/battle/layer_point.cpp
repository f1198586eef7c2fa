/*
 * Takes a world point to a screen pixel through the camera's map, then into the frame of the
 * element's parent, giving none if either step has no usable result.
 */
#include "game/battle/layer_point.h"

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"

namespace zd {

std::optional<glm::vec2> layerPointOf(const Entity& element, const Camera::ScreenMap& screen, const glm::vec3& world) {
  const std::optional<glm::vec2> pixel = screen(world);
  if (!pixel) return std::nullopt;
  const glm::vec2 local = parentFrameOf(element).toLocalPoint(*pixel);
  // NaN would otherwise spread into the positions worked out from this point.
  if (glm::any(glm::isnan(local))) return std::nullopt;
  return local;
}

std::optional<Camera::ScreenMap> mainScreenMapOf(Scene& scene) {
  const Camera* camera = Camera::main(scene);
  if (!camera) return std::nullopt;
  return camera->screenMap(Canvas::screenSize());
}

}  // namespace zd
