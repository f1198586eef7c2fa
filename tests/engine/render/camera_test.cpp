// The camera's angle of view spans the picture's short side, so an upright phone sees as much
// across as a landscape one sees from top to bottom.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

// The main camera is kept between frames; every change that can make another camera the main one
// (or none) is seen at the next lookup.
TEST_F(CameraTest, TheMainCameraFollowsCamerasEnabledDisabledAndDestroyed) {
  Scene& s = newScene();
  Entity& rig = s.createEntity("Rig");
  Entity& firstEye = s.createEntity("First", &rig);
  auto& first = firstEye.addComponent<Camera>();
  Entity& secondEye = s.createEntity("Second");
  auto& second = secondEye.addComponent<Camera>();
  runFrames(1);
  ASSERT_EQ(Camera::main(s), &first);

  Entity* third = nullptr;
  auto thirdCamera = [&] { return third->getComponent<Camera>(); };
  struct Step {
    std::string what;
    std::function<void()> change;
    std::function<Camera*()> expected;
  };
  const std::vector<Step> steps = {
      {"the first disabled", [&] { first.setEnabled(false); }, [&] { return &second; }},
      {"the first enabled again", [&] { first.setEnabled(true); }, [&] { return &first; }},
      {"the first one's parent deactivated", [&] { rig.setActive(false); }, [&] { return &second; }},
      {"the second disabled too", [&] { second.setEnabled(false); }, [] { return nullptr; }},
      {"a camera added in a new root",
       [&] {
         third = &s.createEntity("Third");
         third->addComponent<Camera>();
       },
       thirdCamera},
      {"the first one's parent active again", [&] { rig.setActive(true); }, [&] { return &first; }},
      {"the first destroyed", [&] { s.destroy(firstEye); }, thirdCamera},
  };
  for (const Step& step : steps) {
    step.change();
    runFrames(1);
    EXPECT_EQ(Camera::main(s), step.expected()) << step.what;
  }
}

}  // namespace
}  // namespace zd::test
