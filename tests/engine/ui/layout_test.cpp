// Anchored rectangles laid out under the canvas scale, and the queries that go through them.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

// Checks how anchors, pivots, scale and rotation turn into screen rectangles, and how draw order
// and point queries follow from them. Tests build elements under a canvas, then read either the
// list from ui().elements() or the RectTransform itself. Sizes are in canvas units, designed for
// 1920x1080, and the canvas scale turns them into pixels with y pointing up. A child is laid out
// in the nearest rectangle above it, so its expected numbers derive from its parent's.
class LayoutTest : public UiTest {};

void expectRect(const UiRect& r, glm::vec2 min, glm::vec2 size, const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
  EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
  EXPECT_NEAR(r.size.x, size.x, 1e-3f) << what;
  EXPECT_NEAR(r.size.y, size.y, 1e-3f) << what;
}

// Searches the current element list and returns a copy. An entity that is inactive or not on a
// canvas is not found, which records a failure and gives an empty rectangle so that the test can
// go on.
UiRect screenRectOf(UiSystem& ui, const Entity& e) {
  for (const UiElement& el : ui.elements())
    if (el.entity == &e) return el.screenRect;
  ADD_FAILURE() << e.name << " is not among the elements";
  return {};
}

TEST_F(LayoutTest, AnchoredRectanglesUnderTheCanvasScale) {
  struct Case {
    std::string what;
    glm::vec2 screen;
    Layout layout;
    glm::vec2 min;
    glm::vec2 size;
  };
  // The scale is the smaller of width / 1920 and height / 1080. For 1440x1080 it is 0.75, so the
  // default 100-unit square becomes 75 pixels and starts at 720 - 37.5 = 682.5. With stretched
  // anchors sizeDelta is added to the parent's size: 1920 - 40 = 1880, leaving 20 on either side.
  const std::vector<Case> cases = {
      {"centred", {1920, 1080}, {.sizeDelta = {100, 50}}, {910, 515}, {100, 50}},
      {"stretched over the canvas",
       {1920, 1080},
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
       {0, 0},
       {1920, 1080}},
      {"stretched with insets",
       {1920, 1080},
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -20}},
       {20, 10},
       {1880, 1060}},
      {"bottom-left corner",
       {1920, 1080},
       {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {35, 0}, .sizeDelta = {60, 60}},
       {35, 0},
       {60, 60}},
      {"top-right corner",
       {1920, 1080},
       {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}},
       {1810, 970},
       {100, 100}},
      {"top-left pivot", {1920, 1080}, {.pivot = {0, 1}}, {960, 440}, {100, 100}},
      {"half-size screen", {960, 540}, {.position = {100, 0}, .sizeDelta = {100, 50}}, {505, 257.5f}, {50, 25}},
      {"wide screen keeps the height",
       {2400, 1080},
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
       {0, 0},
       {2400, 1080}},
      {"wide screen right edge",
       {2400, 1080},
       {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}},
       {2300, 490},
       {100, 100}},
      {"4:3 screen fits the width", {1440, 1080}, {}, {682.5f, 502.5f}, {75, 75}},
  };
  for (const Case& c : cases) {
    Canvas::setScreenSize(c.screen);
    Entity& root = canvas();
    Entity& e = element("e", root, c.layout);
    expectRect(screenRectOf(ui(), e), c.min, c.size, c.what);
    // Takes the element along with its canvas, so the next case starts without the old layout.
    scene().destroy(root);
    runFrames(1);
  }
}

TEST_F(LayoutTest, NestedElementsLayOutInTheNearestRectAbove) {
  Entity& root = canvas();
  Entity& panel = element("panel", root, {.position = {100, 100}, .sizeDelta = {400, 200}});
  const Layout bottomStrip{
      .anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 5}, .sizeDelta = {-20, 30}};
  Entity& strip = element("strip", panel, bottomStrip);
  // An entity without a RectTransform in between changes nothing.
  Entity& group = scene().createEntity("group", &panel);
  Entity& deep = element("deep", group, bottomStrip);

  // The centre is at 960 + 100 = 1060 and 540 + 100 = 640, so the corner is half the size below
  // and to the left of it.
  expectRect(screenRectOf(ui(), panel), {860, 540}, {400, 200}, "panel");
  // The strip spans the panel's width less 20, which leaves 10 at each side, and sits 5 above its
  // bottom edge.
  expectRect(screenRectOf(ui(), strip), {870, 545}, {380, 30}, "strip");
  expectRect(screenRectOf(ui(), deep), {870, 545}, {380, 30}, "through a plain entity");

  // Scale applies about the pivot and carries over to the children.
  panel.getComponent<RectTransform>()->scale = {2, 2, 1};
  // The pivot stays at {1060, 640} while the size doubles, so the corner moves to 1060 - 400 and
  // 640 - 200.
  expectRect(screenRectOf(ui(), panel), {660, 440}, {800, 400}, "scaled panel");
  // The insets double as well: 10 becomes 20 at the side and 5 becomes 10 at the bottom.
  expectRect(screenRectOf(ui(), strip), {680, 450}, {760, 60}, "child of a scaled panel");
}

TEST_F(LayoutTest, ElementsComeInDrawOrderAndSkipInactiveOnes) {
  Entity& root = canvas();
  Entity& a = element("a", root);
  Entity& a1 = element("a1", a);
  Entity& b = element("b", root);
  Entity& hidden = element("hidden", root);
  element("under hidden", hidden);
  // Hiding the parent is enough to drop its child, which is still active itself.
  hidden.setActive(false);
  Entity& outside = scene().createEntity("outside");
  outside.addComponent<RectTransform>();

  std::vector<std::string> names;
  for (const UiElement& el : ui().elements()) names.push_back(el.entity->name);
  // Parents come before their children and siblings in order of creation. The canvas is an element
  // too, and "outside" is missing because no canvas is above it.
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "a", "a1", "b"}));
  (void)a1;
  (void)b;
}

TEST_F(LayoutTest, CanvasesInsideWorldObjectsDrawUnderTheScreensCanvasesAndTakePointersAfterThem) {
  Entity& hud = canvas("HUD");
  Entity& button = element("button", hud, {.sizeDelta = {400, 400}});
  // By creation order alone this canvas would end up on top, so the order has to depend on the
  // canvas being inside another object.
  Entity& monster = scene().createEntity("monster");  // created after the HUD, as spawns are
  Entity& bars = scene().createEntity("bars", &monster);
  bars.addComponent<Canvas>();
  Entity& bar = element("bar", bars, {.sizeDelta = {400, 400}});
  bar.addComponent<Image>();
  button.addComponent<Image>();
  std::vector<std::string> names;
  for (const UiElement& el : ui().elements()) names.push_back(el.entity->name);
  EXPECT_EQ(names, (std::vector<std::string>{"bars", "bar", "HUD", "button"}));
  // The two squares cover the same area, and the one drawn last takes the pointer.
  EXPECT_EQ(ui().hitTest({960, 540}), &button);
}

TEST_F(LayoutTest, SizeAndLocalPositionGoThroughTheParentRect) {
  Entity& root = canvas();
  Entity& shop = element("shop", root, {.sizeDelta = {800, 400}});
  Entity& offer = element("offer", shop,
                          {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0.5f}, .sizeDelta = {-700, 50}});
  auto* rt = offer.getComponent<RectTransform>();
  // The anchors span the shop's full width but no height, so the size is 800 - 700 = 100 by the
  // plain 50.
  EXPECT_EQ(rt->size(), glm::vec2(100, 50));
  rt->setSize({200, 80});
  // The width is stored relative to the anchors: 200 - 800 = -600.
  EXPECT_EQ(rt->sizeDelta, glm::vec2(-600, 80));

  // Local position is the pivot's offset from the parent's pivot, whatever the anchors.
  EXPECT_EQ(rt->localPosition(), glm::vec3(0, -200, 0));
  rt->setLocalPosition({-240, 60, 0});
  EXPECT_EQ(rt->localPosition(), glm::vec3(-240, 60, 0));
  // The anchor lies on the shop's bottom edge, 200 below its pivot, so a local y of 60 is stored
  // as 60 + 200 = 260.
  EXPECT_EQ(rt->anchoredPosition, glm::vec2(-240, 260));
  EXPECT_EQ(centreOf(offer), glm::vec2(960 - 240, 540 + 60));
}

TEST_F(LayoutTest, RotationTurnsTheRectangleAboutItsPivot) {
  Entity& root = canvas();
  Entity& bar = element("bar", root, {.sizeDelta = {200, 20}});
  bar.getComponent<RectTransform>()->rotation = 90;
  // The bar is the last element drawn, so it is at the back of the list.
  const UiElement el = ui().elements().back();
  EXPECT_NEAR(el.rotation, 90.0f, 1e-4f);
  // Upright, the bar reaches 100 up and down but just 10 to the sides.
  EXPECT_TRUE(el.frame.containsScreenPoint({960, 540 + 90}));
  EXPECT_FALSE(el.frame.containsScreenPoint({960 + 90, 540}));
  const auto corners = el.frame.screenCorners();
  // The corner at {-100, -10} from the pivot turns counter-clockwise to {10, -100}, which gives
  // {970, 440}.
  EXPECT_NEAR(corners[0].x, 970.0f, 1e-3f);  // bottom-left turned up to the right
  EXPECT_NEAR(corners[0].y, 440.0f, 1e-3f);
}

TEST_F(LayoutTest, AnElementScaledToNothingContainsNoPoint) {
  Entity& root = canvas();
  Entity& e = element("e", root);
  // With no width the transform cannot be inverted, so the query must answer false even for the
  // pivot's own position.
  e.getComponent<RectTransform>()->scale = {0, 1, 1};
  EXPECT_FALSE(e.getComponent<RectTransform>()->containsScreenPoint({960, 540}));
}

}  // namespace
}  // namespace zd::test
