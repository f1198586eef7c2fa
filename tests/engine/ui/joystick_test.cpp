// The on-screen joystick: input from a drag, dead zone and per-axis snapping, reset at release.

#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

// Drags one on-screen stick with pointer events and reads its axes. The stick is 200 units wide
// and the screen scale is 1, so 100 pixels from the centre is full deflection. A press must start
// inside the rectangle to take hold; from then on that pointer alone drives the axes, until it is
// released or the stick is disabled, and both put them back to zero.
class JoystickTest : public UiTest {
 protected:
  JoystickTest()
      : stickEntity(element("Joystick", canvas(), {.sizeDelta = {200, 200}})),
        stick(stickEntity.addComponent<Joystick>()) {}
  // Declared before stick, which is added to this entity during construction.
  Entity& stickEntity;
  Joystick& stick;
};

TEST_F(JoystickTest, DeadZoneAndSnappingShapeTheAxes) {
  struct Case {
    std::string what;
    float deadZone;
    bool snapX;
    bool snapY;
    glm::vec2 drag;  // from the centre, in pixels; the radius is 100
    float h;
    float v;
  };
  // A drag of {300, 400} is 500 long, so it is cut to the radius as {60, 80} and reads 0.6, 0.8. A
  // drag of {30, 40} has length 0.5: a dead zone of exactly 0.5 still swallows it, while 0.4 lets
  // it through without rescaling.
  const std::vector<Case> cases = {
      {"plain", 0, false, false, {50, 0}, 0.5f, 0},
      {"clamped to the circle", 0, false, false, {300, 400}, 0.6f, 0.8f},
      {"inside the dead zone", 0.6f, false, false, {30, 40}, 0, 0},
      {"at the dead zone", 0.5f, false, false, {30, 40}, 0, 0},
      {"past the dead zone", 0.4f, false, false, {30, 40}, 0.3f, 0.4f},
      {"snapped diagonal", 0, true, true, {30, 40}, 1, 1},
      {"snap x near vertical", 0, true, false, {10, 90}, 0, 0.9f},
      {"snap both near horizontal", 0, true, true, {-50, -10}, -1, 0},
      {"snap leaves the other axis", 0, false, true, {-50, -10}, -0.5f, 0},
  };
  const glm::vec2 centre = centreOf(stickEntity);
  for (const Case& c : cases) {
    stick.deadZone = c.deadZone;
    stick.snapX = c.snapX;
    stick.snapY = c.snapY;
    ui().pointerDown(2, centre);
    ui().pointerMove(2, centre + c.drag);
    EXPECT_NEAR(stick.horizontal(), c.h, 1e-5f) << c.what;
    EXPECT_NEAR(stick.vertical(), c.v, 1e-5f) << c.what;
    ui().pointerUp(2, centre + c.drag);
    EXPECT_EQ(stick.horizontal(), 0.0f) << c.what << " after release";
    EXPECT_EQ(stick.vertical(), 0.0f) << c.what << " after release";
  }
}

TEST_F(JoystickTest, OnlyAPressInsideItsRectangleTakesTheStick) {
  const glm::vec2 centre = centreOf(stickEntity);
  ui().pointerDown(1, centre + glm::vec2(150, 0));
  // Moving inside after pressing outside must not grab the stick.
  ui().pointerMove(1, centre + glm::vec2(50, 0));
  EXPECT_FALSE(stick.held());
  EXPECT_EQ(stick.horizontal(), 0.0f);
  ui().pointerUp(1, centre);

  // A second finger on a held stick does not take it over.
  ui().pointerDown(1, centre + glm::vec2(0, 50));
  ui().pointerDown(2, centre + glm::vec2(-50, 0));
  ui().pointerMove(2, centre + glm::vec2(-90, 0));
  // Pointer 1 has not moved; its press 50 above the centre already set the axis.
  EXPECT_NEAR(stick.vertical(), 0.5f, 1e-5f);
  EXPECT_EQ(stick.horizontal(), 0.0f);
  ui().pointerUp(2, centre);
  // Lifting the second finger does not release the first one's hold.
  EXPECT_TRUE(stick.held());
}

TEST_F(JoystickTest, DisablingTheStickLetsGo) {
  const glm::vec2 centre = centreOf(stickEntity);
  ui().pointerDown(1, centre + glm::vec2(50, 0));
  // No pointer event follows, so disabling has to clear the axes by itself.
  stick.setEnabled(false);
  EXPECT_EQ(stick.horizontal(), 0.0f);
  stick.setEnabled(true);
  ui().pointerMove(1, centre + glm::vec2(60, 0));
  EXPECT_EQ(stick.horizontal(), 0.0f);  // the old press no longer drives it
  EXPECT_FALSE(stick.held());
}

}  // namespace
}  // namespace zd::test
