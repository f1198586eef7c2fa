// Pointer dispatch: the topmost element under the pointer takes it, images can block, clicks
// need press and release on one element, and several pointers work at once.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

// Sends presses, moves and releases to overlapping elements and checks who receives them. Most
// tests stack elements at the screen centre, so draw order, visibility or an image in the way
// decides the receiver. Clicks are recorded by Probe components placed directly on the elements,
// while the button test goes through a binding. Pointers carry ids, and a press is tied to its id
// until that pointer is released or releaseAll drops it.
class DispatchTest : public UiTest {
 protected:
  DispatchTest() : root(canvas()) {}

  // An element whose clicks land in its Probe.
  Probe& clickable(const std::string& name, Entity& parent, const Layout& l = {}) {
    return element(name, parent, l).addComponent<Probe>();
  }

  Entity& root;
  const glm::vec2 centre{960, 540};
};

TEST_F(DispatchTest, TheTopmostElementTakesTheClick) {
  Probe& below = clickable("below", root);
  Probe& above = clickable("above", root);  // a later sibling draws on top
  // Being deeper does not lift the child over its parent's later sibling: the whole subtree of
  // "below" is drawn before "above".
  Probe& child = clickable("child", below.entity(), {.sizeDelta = {20, 20}});
  ui().click(0, centre);
  EXPECT_EQ(above.clicks.size(), 1u);
  EXPECT_TRUE(below.clicks.empty());
  EXPECT_TRUE(child.clicks.empty());

  // Off the top sibling, a deeper child is above its parent.
  above.entity().getComponent<RectTransform>()->anchoredPosition = {500, 0};
  ui().click(0, centre);
  EXPECT_EQ(child.clicks.size(), 1u);
  EXPECT_TRUE(below.clicks.empty());
  // Outside the child, which reaches 10 from the centre, but inside its parent, which reaches 50.
  ui().click(0, centre + glm::vec2(40, 40));
  EXPECT_EQ(below.clicks.size(), 1u);
}

TEST_F(DispatchTest, InactiveEntitiesAndDisabledComponentsAreSkipped) {
  Probe& below = clickable("below", root);
  // Both are later siblings, so either would win over "below" if it were not skipped.
  Probe& hidden = clickable("hidden", root);
  Probe& disabled = clickable("disabled", root);
  hidden.entity().setActive(false);
  // Disables the Probe alone; its entity stays active and keeps its rectangle on top.
  disabled.setEnabled(false);
  ui().click(0, centre);
  EXPECT_EQ(below.clicks.size(), 1u);
  EXPECT_TRUE(hidden.clicks.empty());
  EXPECT_TRUE(disabled.clicks.empty());
}

TEST_F(DispatchTest, ARaycastTargetImageBlocksWhatIsBeneath) {
  Probe& tile = clickable("tile", root);
  Entity& cover = element("cover", root);
  auto& image = cover.addComponent<Image>();
  ui().click(0, centre);
  // The cover has no click handler, yet the click is used up rather than passed to the sibling
  // beneath. Going up to a handler follows parents, not draw order.
  EXPECT_TRUE(tile.clicks.empty());
  EXPECT_EQ(ui().hitTest(centre), &cover);

  image.raycastTarget = false;
  ui().click(0, centre);
  EXPECT_EQ(tile.clicks.size(), 1u);
}

TEST_F(DispatchTest, AClickOnAChildImageGoesUpToTheNearestHandler) {
  Probe& tile = clickable("tile", root);
  Entity& icon = element("icon", tile.entity(), {.sizeDelta = {40, 40}});
  icon.addComponent<Image>();
  ui().click(3, centre + glm::vec2(5, 5));
  ASSERT_EQ(tile.clicks.size(), 1u);
  // The handler gets the pointer's own id and the screen position, even though the icon was hit.
  EXPECT_EQ(tile.clicks[0].pointerId, 3);
  EXPECT_EQ(tile.clicks[0].position, centre + glm::vec2(5, 5));
}

TEST_F(DispatchTest, AClickNeedsPressAndReleaseOnTheSameElement) {
  Probe& left = clickable("left", root, {.position = {-200, 0}});
  Probe& right = clickable("right", root, {.position = {200, 0}});
  // Pressed on the left element and released on the right one, so neither has both halves of a
  // click.
  ui().pointerDown(0, centre + glm::vec2(-200, 0));
  ui().pointerMove(0, centre + glm::vec2(200, 0));
  ui().pointerUp(0, centre + glm::vec2(200, 0));
  EXPECT_TRUE(left.clicks.empty());
  EXPECT_TRUE(right.clicks.empty());

  // Released somewhere else and back again still counts; an element gone meanwhile does not.
  ui().pointerDown(0, centre + glm::vec2(-200, 0));
  ui().pointerMove(0, centre);
  // The release point is 10 pixels off the press point but within the same element, which is
  // enough.
  ui().pointerUp(0, centre + glm::vec2(-190, 10));
  EXPECT_EQ(left.clicks.size(), 1u);
  ui().pointerDown(0, centre + glm::vec2(200, 0));
  right.entity().setActive(false);
  ui().pointerUp(0, centre + glm::vec2(200, 0));
  EXPECT_TRUE(right.clicks.empty());
}

TEST_F(DispatchTest, AJoystickAndAButtonWorkAtOnce) {
  Entity& stickEntity = element("stick", root, {.position = {-600, -300}, .sizeDelta = {200, 200}});
  auto& stick = stickEntity.addComponent<Joystick>();
  Entity& fire = element("fire", root, {.position = {600, -300}});
  auto& button = fire.addComponent<Button>();
  // This entity has no place on the canvas. A binding can call it all the same, as it needs a
  // target and not a rectangle.
  Probe& probe = scene().createEntity("probe").addComponent<Probe>();
  UiBinding b;
  b.target = &probe.entity();
  b.component = "Probe";
  b.method = "Ping";
  button.onClick = {b};

  const glm::vec2 stickCentre = centreOf(stickEntity);
  ui().pointerDown(1, stickCentre);
  ui().pointerMove(1, stickCentre + glm::vec2(0, 100));
  ui().pointerDown(2, centreOf(fire));
  // The stick is moved again while the button is held, to show that the second pointer's press did
  // not end the first one's drag.
  ui().pointerMove(1, stickCentre + glm::vec2(100, 0));
  ui().pointerUp(2, centreOf(fire));
  EXPECT_EQ(probe.calls, std::vector<std::string>{"Ping"});
  EXPECT_NEAR(stick.horizontal(), 1.0f, 1e-5f);
  // Pointer 1 was never lifted, so releaseAll has to bring the stick back to zero.
  ui().releaseAll();
  EXPECT_EQ(stick.horizontal(), 0.0f);
}

TEST_F(DispatchTest, OnlyElementsOnACanvasTakePointers) {
  Entity& loose = scene().createEntity("loose");
  loose.addComponent<RectTransform>();
  Probe& probe = loose.addComponent<Probe>();
  ui().click(0, centre);
  EXPECT_TRUE(probe.clicks.empty());
  // The fixture's empty canvas covers this point too, but with no image or handler it is not a hit
  // either.
  EXPECT_EQ(ui().hitTest(centre), nullptr);
}

}  // namespace
}  // namespace zd::test
