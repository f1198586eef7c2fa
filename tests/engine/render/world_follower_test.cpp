// UI elements that stay over objects in the world (health bars).

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/world_follower.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/render/render_fixture.h"

namespace zd::test {
namespace {

// Places a health bar on a screen canvas and checks where it lands once frames have run. The
// fixture puts the camera ten units in front of the origin and ties the bar to a house there with
// no offset, so the bar's expected place is the middle of a 1920x1080 screen. Tests change the
// target, the offset or the object tree, run frames so that the follower moves its element, then
// read the result through barOnScreen.
class WorldFollowerTest : public RenderTest {
 protected:
  WorldFollowerTest() {
    registerUiTypes();
    Scene& s = newScene();
    Entity& eye = s.createEntity("Main Camera");
    eye.transform().localPosition = {0, 0, -10};  // looking along +z at the origin
    eye.addComponent<Camera>();
    house = &s.createEntity("house");
    Entity& canvas = s.createEntity("Canvas");
    canvas.addComponent<Canvas>();
    bar = &s.createEntity("bar", &canvas);
    bar->addComponent<RectTransform>().sizeDelta = {120, 16};
    follower = &bar->addComponent<WorldFollower>();
    follower->target = house;
    follower->worldOffset = {0, 0, 0};
  }
  glm::vec2 barOnScreen() const { return bar->getComponent<RectTransform>()->frame().toScreenPoint({0, 0}); }

  Entity* house = nullptr;
  Entity* bar = nullptr;
  WorldFollower* follower = nullptr;
};

TEST_F(WorldFollowerTest, TheElementSitsOverItsTargetAndMovesWithIt) {
  runFrames(1);
  EXPECT_NEAR(barOnScreen().x, 960.0f, 0.01f);
  EXPECT_NEAR(barOnScreen().y, 540.0f, 0.01f);
  house->transform().localPosition = {2, 1, 0};
  runFrames(1);
  // The margins are loose because the exact pixel depends on the camera's field of view, which is
  // left at its default.
  EXPECT_GT(barOnScreen().x, 960.0f + 50.0f);  // +x is to the right of a camera looking along +z
  EXPECT_GT(barOnScreen().y, 540.0f + 50.0f);
  follower->worldOffset = {0, 3, 0};  // raised above the roof
  // Read before the next frame, so it still holds the height without the new offset.
  const float below = barOnScreen().y;
  runFrames(1);
  EXPECT_GT(barOnScreen().y, below + 100.0f);
}

TEST_F(WorldFollowerTest, APointBehindTheCameraPutsTheElementOffScreen) {
  // Ten units behind the camera and on its axis: a plain perspective divide would put this point
  // at the screen centre, hence the check at {960, 540}.
  house->transform().localPosition = {0, 0, -20};
  runFrames(1);
  const UiFrame f = bar->getComponent<RectTransform>()->frame();
  EXPECT_FALSE(f.containsScreenPoint({960, 540}));
  EXPECT_LT(f.toScreenPoint({0, 0}).x, -1000.0f);
  house->transform().localPosition = {0, 0, 0};
  runFrames(1);
  EXPECT_NEAR(barOnScreen().x, 960.0f, 0.01f);
  scene().destroy(*house);  // a lost target hides its element for good
  runFrames(2);
  EXPECT_LT(barOnScreen().x, -1000.0f);
}

TEST_F(WorldFollowerTest, WithoutATargetItFollowsTheObjectItsCanvasSitsIn) {
  Entity& monster = scene().createEntity("monster");
  monster.transform().localPosition = {-3, 0, 0};
  Entity& canvas = scene().createEntity("血条画布", &monster);
  canvas.addComponent<Canvas>();
  Entity& hp = scene().createEntity("hpUI", &canvas);
  hp.addComponent<RectTransform>();
  hp.addComponent<WorldFollower>().worldOffset = {0, 0, 0};
  runFrames(1);
  const glm::vec2 at = hp.getComponent<RectTransform>()->frame().toScreenPoint({0, 0});
  // Three units to the left with no height, so x drops while y stays on the centre line.
  EXPECT_LT(at.x, 960.0f - 50.0f);
  EXPECT_NEAR(at.y, 540.0f, 0.01f);
  scene().destroy(monster);
  runFrames(2);  // the follower goes with its object
}

}  // namespace
}  // namespace zd::test
