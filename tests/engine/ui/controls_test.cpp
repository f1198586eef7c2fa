// Buttons, sliders and toggles driven by pointers call their bindings with the right argument.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

using Calls = std::vector<std::string>;

// Drives buttons, sliders and toggles through pointer events or setters and compares the calls
// recorded by one shared Probe. A test builds a control on the canvas, gives it bindings from
// bind, acts on it and reads probe.calls in order. The Probe sits on an entity of its own outside
// the canvas, so it is reached through bindings and not by the clicks. Loops that reuse the Probe
// clear its calls first and destroy the old control before the next one takes the same place.
class ControlsTest : public UiTest {
 protected:
  ControlsTest() : root(canvas()), target(scene().createEntity("Target")), probe(target.addComponent<Probe>()) {}

  // Fills in the three parts needed to find a method. The argument fields keep their defaults, and
  // the names are not checked here, which lets tests make broken bindings.
  UiBinding bind(const std::string& method) {
    UiBinding b;
    b.target = &target;
    b.component = "Probe";
    b.method = method;
    return b;
  }

  Entity& root;
  // Members are initialised in the order they are declared, and probe is added to target, so
  // target must stay ahead of it.
  Entity& target;
  Probe& probe;
};

TEST_F(ControlsTest, AButtonClickCallsItsBindingWithTheMethodsArgument) {
  Entity& other = scene().createEntity("Other");
  struct Case {
    std::string method;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Ping", "Ping"}, {"Count", "Count 7"}, {"Amount", "Amount 2.5"}, {"Say", "Say 钱不够"}, {"Pick", "Pick Other"}};
  for (const Case& c : cases) {
    Entity& e = element("Button", root);
    auto& button = e.addComponent<Button>();
    // All four argument fields are set in every case, so the method's own parameter has to decide
    // which one is passed: Count gets 7, Amount gets 2.5, and Ping gets none.
    UiBinding b = bind(c.method);
    b.intValue = 7;
    b.floatValue = 2.5f;
    b.stringValue = "钱不够";
    b.entityValue = &other;
    button.onClick = {b};
    probe.calls.clear();
    ui().click(Input::kMousePointer, centreOf(e));
    EXPECT_EQ(probe.calls, Calls{c.expected}) << c.method;
    scene().destroy(e);
    // A frame is run after the destroy so the old button is gone before another is placed on the
    // same spot.
    runFrames(1);
  }
}

TEST_F(ControlsTest, ButtonsCallEveryBindingInOrderOnlyWhileInteractable) {
  Entity& e = element("Button", root);
  auto& button = e.addComponent<Button>();
  UiBinding count = bind("Count");
  count.intValue = 3;
  button.onClick = {bind("Ping"), count};
  ui().click(0, centreOf(e));
  EXPECT_EQ(probe.calls, (Calls{"Ping", "Count 3"}));

  button.interactable = false;
  ui().click(0, centreOf(e));
  // Still the two calls from the first click.
  EXPECT_EQ(probe.calls.size(), 2u);
}

// Unlike bindings loaded from content, these are set from code, and the faults show up as log
// lines at the click.
TEST_F(ControlsTest, BrokenBindingsLogWhatIsMissingAndCallNothing) {
  Entity& e = element("Button", root);
  auto& button = e.addComponent<Button>();
  UiBinding noTarget = bind("Ping");
  noTarget.target.clear();
  UiBinding noComponent = bind("Ping");
  noComponent.component = "Shop";
  UiBinding noMethod = bind("Fly");
  UiBinding valueToString = bind("Say");
  valueToString.passValue = true;
  // The good binding comes last to show that a broken one is skipped without stopping those after
  // it.
  button.onClick = {noTarget, noComponent, noMethod, valueToString, bind("Ping")};
  ui().click(0, centreOf(e));
  EXPECT_EQ(probe.calls, Calls{"Ping"});
  EXPECT_TRUE(log.contains("/Canvas/Button Button: binding Probe.Ping has no target"));
  EXPECT_TRUE(log.contains("binding target /Target has no component Shop"));
  EXPECT_TRUE(log.contains("Probe has no method Fly"));
  EXPECT_TRUE(log.contains("Probe.Say cannot take the control's value"));
}

TEST_F(ControlsTest, DraggingASliderSetsItsValueAndCallsItsBinding) {
  struct Case {
    std::string what;
    bool wholeNumbers;
    std::vector<float> xs;  // press at the first, drag through the rest
    float value;
    Calls calls;
  };
  // The slider spans x 860..1060 on screen, values 0..10.
  const std::vector<Case> cases = {
      {"press jumps, drag follows", false, {910, 1010}, 7.5f, {"Amount 2.5", "Amount 7.5"}},
      {"drag past the ends clamps", false, {960, 2000, -50}, 0.0f, {"Amount 5", "Amount 10", "Amount 0"}},
      {"whole numbers round", true, {926, 928, 1040}, 9.0f, {"Amount 3", "Amount 9"}},
  };
  // In the first case, a press at 910 gives (910 - 860) / 200 * 10 = 2.5. In the last, 926 gives
  // 3.3 and 928 gives 3.4; both round to 3, so the move between them makes no call.
  for (const Case& c : cases) {
    Entity& e = element("Slider", root, {.sizeDelta = {200, 20}});
    auto& slider = e.addComponent<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = c.wholeNumbers;
    UiBinding b = bind("Amount");
    b.passValue = true;
    slider.onValueChanged = {b};
    probe.calls.clear();
    ui().pointerDown(1, {c.xs[0], 540});
    // The pointer moves at y 600, outside the 20-pixel-high slider, because a drag must keep its
    // hold once it has started.
    for (std::size_t i = 1; i < c.xs.size(); ++i) ui().pointerMove(1, {c.xs[i], 600});
    ui().pointerUp(1, {c.xs.back(), 600});
    EXPECT_FLOAT_EQ(slider.value(), c.value) << c.what;
    EXPECT_EQ(probe.calls, c.calls) << c.what;
    scene().destroy(e);
    runFrames(1);
  }
}

TEST_F(ControlsTest, SettingASliderFromCodeClampsAndNotifiesOnChange) {
  Entity& e = element("Slider", root);
  auto& slider = e.addComponent<Slider>();
  slider.minValue = 1;
  slider.maxValue = 5;
  slider.wholeNumbers = true;
  slider.onValueChanged = {bind("Ping")};
  // Rounded to 3 before it is stored, which is why the next call with 3.0 counts as no change.
  slider.setValue(3.4f);
  slider.setValue(3.0f);  // no change, no call
  slider.setValue(99.0f);
  EXPECT_EQ(slider.value(), 5.0f);
  EXPECT_EQ(probe.calls, (Calls{"Ping", "Ping"}));
  // At 5 in the range 1 to 5 the fraction is 1, so the fill takes the full 200 and the handle is
  // centred on the right end of the track.
  const UiRect track{{0, 0}, {200, 20}};
  EXPECT_EQ(slider.fillRect(track).size, glm::vec2(200, 20));
  EXPECT_EQ(slider.handleRect(track).centre(), glm::vec2(200, 10));
}

TEST_F(ControlsTest, AToggleFlipCallsItsBindingAndSilentSetsDoNot) {
  Entity& e = element("Toggle", root);
  auto& toggle = e.addComponent<Toggle>();
  UiBinding b = bind("Count");
  // Count takes an int, so the toggle's state arrives as 0 or 1.
  b.passValue = true;
  toggle.onValueChanged = {b};

  // A new toggle is on, so the first click turns it off.
  ui().click(0, centreOf(e));
  EXPECT_FALSE(toggle.isOn());
  ui().click(0, centreOf(e));
  EXPECT_TRUE(toggle.isOn());
  toggle.setIsOn(true);  // unchanged
  toggle.setIsOn(false);
  toggle.setIsOnWithoutNotify(true);
  toggle.interactable = false;
  ui().click(0, centreOf(e));
  EXPECT_TRUE(toggle.isOn());
  // Two clicks and one setter call. The unchanged set, the silent set and the click while not
  // interactable leave no entry.
  EXPECT_EQ(probe.calls, (Calls{"Count 0", "Count 1", "Count 0"}));
}

}  // namespace
}  // namespace zd::test
