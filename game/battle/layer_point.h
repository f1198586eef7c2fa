#pragma once
// The feedback layers over the field (full-screen layers of the battle canvas, all in the same
// space): where a point of the world stands on one, the box around an element, and the
// layer beside one.

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace zd {

// The local point of `element`'s parent under which the main camera shows `world`, or none when
// the point is behind the camera or the layer is scaled to nothing.
std::optional<glm::vec2> layerPointOf(const Entity& element, const Camera::ScreenMap& screen, const glm::vec3& world);

// The main camera's map of the current screen, none without a camera.
std::optional<Camera::ScreenMap> mainScreenMapOf(Scene& scene);

// The box of `size` centred on `centre`.
inline UiRect boxAround(glm::vec2 centre, glm::vec2 size) { return {centre - size * 0.5f, size}; }

// The component T on another layer of `layer`'s canvas (a sibling of it), null when none has one.
template <typename T>
T* siblingLayer(const Entity& layer) {
  const Entity* canvas = layer.parent();
  if (!canvas) return nullptr;
  for (Entity* other : canvas->transform().children())
    if (T* found = other->getComponent<T>()) return found;
  return nullptr;
}

}  // namespace zd
