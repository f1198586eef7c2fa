// The camera's angle of view spans the picture's short side, so an upright phone sees as much
// across as a landscape one sees from top to bottom.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "tests/engine/render/render_fixture.h"

namespace zd::test {
namespace {

class CameraTest : public RenderTest {};

TEST_F(CameraTest, TheAngleOfViewSpansTheShortSideOfThePicture) {
  Scene& s = newScene();
  Entity& eye = s.createEntity("Main Camera");  // at the origin, looking along +z
  auto& camera = eye.addComponent<Camera>();
  camera.fieldOfView = 60.0f;
  const float edge = 10.0f * std::tan(glm::radians(30.0f));  // half the short side 10 m away
  struct Case {
    std::string what;
    glm::vec2 screen;
    glm::vec3 world;
    glm::vec2 pixel;
  };
  const std::vector<Case> cases = {
      {"landscape, top edge", {1920, 1080}, {0, edge, 10}, {960, 1080}},
      {"landscape, right edge", {1920, 1080}, {edge * 16 / 9, 0, 10}, {1920, 540}},
      {"upright, right edge", {1080, 1920}, {edge, 0, 10}, {1080, 960}},
      {"upright, top edge", {1080, 1920}, {0, edge * 16 / 9, 10}, {540, 1920}},
      {"tall upright, right edge", {1080, 2400}, {edge, 0, 10}, {1080, 1200}},
      {"square, top edge", {1000, 1000}, {0, edge, 10}, {500, 1000}},
  };
  for (const Case& c : cases) {
    const auto pixel = camera.worldToScreen(c.world, c.screen);
    ASSERT_TRUE(pixel) << c.what;
    EXPECT_NEAR(pixel->x, c.pixel.x, 0.05f) << c.what;
    EXPECT_NEAR(pixel->y, c.pixel.y, 0.05f) << c.what;
  }
}

}  // namespace
}  // namespace zd::test
