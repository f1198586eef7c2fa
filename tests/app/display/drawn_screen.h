#pragma once
// DrawnScreen: a scene test that draws into a real window of the size its parameter names, with
// the shipped sprites and a renderer. Where no display of that size can be had, the test skips.

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/canvas.h"

namespace zd::test {

template <typename SceneFixture>
class DrawnScreen : public SceneFixture, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // Opens the window, loads the sprites and sets the canvas to the screen; a test that cannot
  // draw here is skipped (or failed, when the sprites do not load).
  void openScreen(const char* title) {
    std::string error;
    window = GlWindow::open({.title = title, .width = GetParam().x, .height = GetParam().y, .vsync = false}, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    size = window->drawableSize();
    if (size != GetParam()) GTEST_SKIP() << "the display is smaller than " << GetParam().x << "x" << GetParam().y;
    ASSERT_TRUE(sprites.load(std::string(ZD_TEST_CONTENT_DIR) + "/sprites.json", error)) << error;
    Canvas::setScreenSize(glm::vec2(size));
    renderer = std::make_unique<Renderer>(sprites);
  }
  void TearDown() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  std::unique_ptr<GlWindow> window;
  SpriteRegistry sprites;
  std::unique_ptr<Renderer> renderer;
  glm::ivec2 size{0};
};

}  // namespace zd::test
