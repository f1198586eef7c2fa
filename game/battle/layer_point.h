#pragma once
// Where a point of the world stands on a UI layer: the local point of `element`'s parent under
// which the main camera shows `world` (for effects placed over the field), or none when the
// point is behind the camera or the layer is scaled to nothing.

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/camera.h"

namespace zd {

class Entity;

std::optional<glm::vec2> layerPointOf(const Entity& element, const Camera::ScreenMap& screen, const glm::vec3& world);

// The main camera's map of the current screen, none without a camera.
std::optional<Camera::ScreenMap> mainScreenMapOf(Scene& scene);

}  // namespace zd
