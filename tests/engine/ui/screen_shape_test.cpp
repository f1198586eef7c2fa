// How the canvas and its elements meet screens of every shape: the scale rule for landscape and
// upright phones, the second placement of a PortraitLayout, the second pose of a PortraitPose, and
// grids that narrow with their rect.

#include <gtest/gtest.h>

#include "engine/ui/grid_layout.h"
#include "engine/ui/portrait_layout.h"
#include "engine/ui/portrait_pose.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

class ScreenShapeTest : public UiTest {
 protected:
  // An element with a portrait placement, set up while it is hidden as content loading does, then shown.
  Entity& portraitElement(const std::string& name, Entity& parent, const Layout& landscape, const PortraitLayout& p) {
    Entity& e = element(name, parent, landscape);
    e.setActive(false);
    copyPlacement(p, e.addComponent<PortraitLayout>());
    e.setActive(true);
    return e;
  }
  UiRect screenRect(const Entity& e) {
    const UiFrame f = e.getComponent<RectTransform>()->frame();
    const glm::vec2 a = f.toScreenPoint(f.local.min);
    return {a, f.toScreenPoint(f.local.max()) - a};
  }
};

void expectRect(const UiRect& r, glm::vec2 min, glm::vec2 size, const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 1e-2f) << what;
  EXPECT_NEAR(r.min.y, min.y, 1e-2f) << what;
  EXPECT_NEAR(r.size.x, size.x, 1e-2f) << what;
  EXPECT_NEAR(r.size.y, size.y, 1e-2f) << what;
}

TEST_F(ScreenShapeTest, TheReferenceTurnsWithTheScreenAndItsShortSideFitsTheScreensShortSide) {
  struct Case {
    glm::vec2 screen;
    glm::vec2 reference;
    float scale;
    glm::vec2 canvas;  // the canvas rectangle's size in reference units
  };
  const glm::vec2 landscape = Canvas::kDefaultReference;
  const std::vector<Case> cases = {
      // Landscape screens: the plain fit, as before.
      {{1920, 1080}, landscape, 1.0f, {1920, 1080}},
      {{2400, 1080}, landscape, 1.0f, {2400, 1080}},
      {{1280, 720}, landscape, 2.0f / 3.0f, {1920, 1080}},
      {{1440, 1080}, landscape, 0.75f, {1920, 1440}},
      {{1080, 1080}, landscape, 0.5625f, {1920, 1920}},
      // Upright phones: 1080 across holds the reference's 1080, not its 1920.
      {{1080, 1920}, landscape, 1.0f, {1080, 1920}},
      {{1080, 2400}, landscape, 1.0f, {1080, 2400}},
      {{1080, 2340}, landscape, 1.0f, {1080, 2340}},
      {{720, 1280}, landscape, 2.0f / 3.0f, {1080, 1920}},
      {{1440, 3200}, landscape, 4.0f / 3.0f, {1080, 2400}},
      // Squat upright screens fit the long side instead.
      {{1080, 1440}, landscape, 0.75f, {1440, 1920}},
      // A reference drawn upright turns the other way on a landscape screen.
      {{1920, 1080}, {1080, 1920}, 1.0f, {1920, 1080}},
      {{1080, 1920}, {1080, 1920}, 1.0f, {1080, 1920}},
  };
  for (const Case& c : cases) {
    Canvas::setScreenSize(c.screen);
    const std::string what = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) + " reference " +
                             std::to_string(int(c.reference.x)) + "x" + std::to_string(int(c.reference.y));
    EXPECT_NEAR(Canvas::scaleFactorFor(c.reference), c.scale, 1e-4f) << what;
    const UiFrame f = Canvas::frameFor(c.reference);
    EXPECT_NEAR(f.local.size.x, c.canvas.x, 1e-2f) << what;
    EXPECT_NEAR(f.local.size.y, c.canvas.y, 1e-2f) << what;
    EXPECT_EQ(Canvas::portrait(), c.screen.y > c.screen.x) << what;
  }
}

TEST_F(ScreenShapeTest, ControlsAnchoredToCornersKeepTheirSizeAndStayOnAnUprightScreen) {
  struct Case {
    std::string what;
    Layout layout;
    glm::vec2 min;  // on a 1080x2400 screen
    glm::vec2 size;
  };
  const std::vector<Case> cases = {
      {"joystick bottom-left",
       {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {60, 60}, .sizeDelta = {320, 320}},
       {60, 60},
       {320, 320}},
      {"button bottom-right",
       {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-70, 70}, .sizeDelta = {250, 250}},
       {760, 70},
       {250, 250}},
      {"top bar across",
       {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 120}},
       {0, 2280},
       {1080, 120}},
  };
  Canvas::setScreenSize({1080, 2400});
  Entity& root = canvas();
  for (const Case& c : cases) expectRect(screenRect(element(c.what, root, c.layout)), c.min, c.size, c.what);
}

TEST_F(ScreenShapeTest, APortraitLayoutPlacesItsElementWhileTheScreenIsUprightAndGivesTheLandscapePlaceBack) {
  Entity& root = canvas();
  PortraitLayout upright;
  upright.anchorMin = upright.anchorMax = {0.5f, 0};
  upright.pivot = {0.5f, 0};
  upright.anchoredPosition = {0, 420};
  upright.sizeDelta = {600, 76};
  upright.scale = {1.5f, 1.5f, 1};
  Entity& bar = portraitElement(
      "bar", root, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {410, 24}, .sizeDelta = {660, 76}},
      upright);
  Entity& child = element("slot", bar, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .sizeDelta = {76, 76}});
  runFrames(1);

  const glm::vec2 landscapeMin{410, 24};
  expectRect(screenRect(bar), landscapeMin, {660, 76}, "landscape, untouched");

  Canvas::setScreenSize({1080, 1920});
  runFrames(1);
  expectRect(screenRect(bar), {90, 420}, {900, 114}, "upright");
  expectRect(screenRect(child), {90, 420}, {114, 114}, "a child follows its parent");

  Canvas::setScreenSize({1920, 1080});
  runFrames(1);
  expectRect(screenRect(bar), landscapeMin, {660, 76}, "sideways again");
  EXPECT_EQ(bar.getComponent<RectTransform>()->scale, glm::vec3(1.0f));
}

TEST_F(ScreenShapeTest, AHiddenElementShownOnAnUprightScreenComesUpInItsPortraitPlace) {
  PortraitLayout upright;
  upright.anchoredPosition = {0, 200};
  upright.sizeDelta = {1040, 800};
  const Layout landscape{.position = {-330, 25}, .sizeDelta = {1180, 580}};
  Entity& root = canvas();
  // One created sideways and hidden before the screen turned, one first shown upright.
  Entity& before = portraitElement("before", root, landscape, upright);
  runFrames(1);
  before.setActive(false);
  Canvas::setScreenSize({1080, 1920});
  Entity& fresh = element("fresh", root);
  fresh.setActive(false);
  Entity& after = portraitElement("after", fresh, landscape, upright);
  runFrames(1);
  before.setActive(true);
  fresh.setActive(true);
  for (Entity* e : {&before, &after}) expectRect(screenRect(*e), {20, 760}, {1040, 800}, e->name);
}

TEST_F(ScreenShapeTest, APortraitPoseStandsItsObjectElsewhereWhileTheScreenIsUprightAndGivesTheLandscapePoseBack) {
  struct Case {
    std::string what;
    glm::vec2 screenAtStart;
  };
  const std::vector<Case> cases = {{"created sideways", {1920, 1080}}, {"created upright", {1080, 2400}}};
  const glm::vec3 landscapeAt{0, 0, 0}, landscapeTurn{50, 0, 0};
  const glm::vec3 uprightAt{0, 13, -1.5f}, uprightTurn{60, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas::setScreenSize(c.screenAtStart);
    // A camera on a rig, as a scene file places it: posed while hidden, then shown.
    Entity& rig = scene().createEntity("摄像机");
    rig.transform().localPosition = {-2, 28, -7};
    Entity& eye = scene().createEntity("Main Camera", &rig);
    eye.setActive(false);
    eye.transform().setLocalEulerAngles(landscapeTurn);
    auto& pose = eye.addComponent<PortraitPose>();
    pose.position = uprightAt;
    pose.rotation = uprightTurn;
    eye.setActive(true);
    auto expectPose = [&](glm::vec3 at, glm::vec3 turn, const std::string& when) {
      const Transform& t = eye.transform();
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(t.localPosition[i], at[i], 1e-4f) << when;
        EXPECT_NEAR(t.localEulerAngles()[i], turn[i], 1e-3f) << when;
      }
    };
    runFrames(1);
    if (Canvas::portrait()) {
      expectPose(uprightAt, uprightTurn, "upright from the start");
    } else {
      expectPose(landscapeAt, landscapeTurn, "sideways, untouched");
    }
    Canvas::setScreenSize({1080, 1920});
    runFrames(1);
    expectPose(uprightAt, uprightTurn, "turned upright");
    rig.transform().localPosition = {10, 28, 30};  // the game moves the rig, not the camera on it
    Canvas::setScreenSize({2400, 1080});
    runFrames(1);
    expectPose(landscapeAt, landscapeTurn, "turned sideways");
    EXPECT_EQ(rig.transform().localPosition, glm::vec3(10, 28, 30));
    scene().destroy(rig);
    runFrames(1);
  }
}

TEST_F(ScreenShapeTest, AGridHoldsNoMoreColumnsThanFitItsWidth) {
  struct Case {
    float width;
    int columns;
    std::vector<glm::vec2> centres;  // of the first, second and fourth cell, relative to the grid's centre
  };
  // Cells 140 wide, 24 apart, four children; 3 columns wanted.
  const std::vector<Case> cases = {
      {600, 3, {{-164, 0}, {0, 0}, {-164, -200}}},    // all three fit
      {400, 2, {{-82, 0}, {82, 0}, {82, -200}}},      // 304 fits two
      {100, 1, {{0, 0}, {0, -200}, {0, -600}}},       // not even one: still one a row
  };
  for (const Case& c : cases) {
    Entity& root = canvas();
    Entity& grid = element("grid", root, {.sizeDelta = {c.width, 140}});
    auto& layout = grid.addComponent<GridLayout>();
    layout.cellSize = {140, 140};
    layout.spacing = {24, 60};
    layout.columns = 3;
    std::vector<Entity*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&element("cell" + std::to_string(i), grid, {.sizeDelta = {140, 140}}));
    runFrames(1);
    const std::string what = "width " + std::to_string(int(c.width));
    const glm::vec2 gridCentre = centreOf(grid);
    const Entity* probed[] = {cells[0], cells[1], cells[3]};
    for (int i = 0; i < 3; ++i) {
      const glm::vec2 d = centreOf(*probed[i]) - gridCentre;
      EXPECT_NEAR(d.x, c.centres[i].x, 1e-2f) << what << " cell " << i;
      EXPECT_NEAR(d.y, c.centres[i].y, 1e-2f) << what << " cell " << i;
    }
    scene().destroy(root);
    runFrames(1);
  }
}

}  // namespace
}  // namespace zd::test
