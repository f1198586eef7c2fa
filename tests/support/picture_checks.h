#pragma once
// Checks on a drawn picture for screenshot tests: where a world point lands and what share of a
// square of pixels passes a colour test. Header only: the tests that use it link the renderer.

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/render/png_file.h"

namespace zd::test {

using PixelTest = std::function<bool(glm::u8vec4)>;

// The pixel (x right, y down) of a world point in a picture of `size` drawn through `camera`.
inline glm::ivec2 pixelOf(const Camera& camera, glm::ivec2 size, glm::vec3 world) {
  const glm::vec4 clip = camera.projection(float(size.x) / float(size.y)) * camera.view() * glm::vec4(world, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {int((ndc.x * 0.5f + 0.5f) * float(size.x)), int((0.5f - ndc.y * 0.5f) * float(size.y))};
}

// The share of the pixels in the square of `radius` around `centre` that pass `test`; pixels
// outside the picture do not count.
inline float shareOf(const Picture& picture, glm::ivec2 centre, int radius, const PixelTest& test) {
  int hits = 0, all = 0;
  for (int y = centre.y - radius; y <= centre.y + radius; ++y)
    for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
      if (x < 0 || y < 0 || x >= picture.size.x || y >= picture.size.y) continue;
      ++all;
      hits += test(picture.at(x, y)) ? 1 : 0;
    }
  return all ? float(hits) / float(all) : 0.0f;
}

}  // namespace zd::test
