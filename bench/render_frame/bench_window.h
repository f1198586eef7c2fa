#pragma once
// The window a drawing benchmark draws into: 1280x720 without vsync, with the shipped sprites
// loaded and the canvas sized to the drawable pixels.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/gl/gl_window.h"
#include "engine/render/sprite_registry.h"

namespace zd::bench {

struct BenchWindow {
  std::unique_ptr<GlWindow> window;
  SpriteRegistry sprites;
  glm::ivec2 size{0};
};

// Null, with the reason printed under `program`'s name, when the window or the sprites fail.
std::unique_ptr<BenchWindow> openBenchWindow(const char* program, const char* title);

}  // namespace zd::bench
