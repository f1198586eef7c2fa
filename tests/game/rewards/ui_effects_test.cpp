/*
 * Runs the lobby's text effects frame by frame and checks their motion, their colours and the
 * state they leave behind. The fixture supplies a canvas and hidden labels; a test adds an effect,
 * activates the label and, for the two effects that hide themselves, runs until the label is
 * inactive again. Those two must put their starting values back, since the same entity is shown
 * again later. The hue test counts colour changes instead, and the colour conversion is checked
 * without a scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/rewards/ani_money.h"
#include "game/rewards/fade_away.h"
#include "game/rewards/hue_cycle_text.h"
#include "tests/game/rewards/lobby_fixture.h"

namespace zd::test {
namespace {

class UiEffectsTest : public LobbyTest {
 protected:
  UiEffectsTest() {
    Scene& s = newScene("大厅");
    canvas = &s.createEntity("Canvas");
    canvas->addComponent<Canvas>();
  }
  Entity& label(const std::string& name) {
    Entity& e = scene().createEntity(name, canvas);
    // The label is inactive before its components are added, so an effect does not start until the
    // test activates it.
    e.setActive(false);
    e.addComponent<RectTransform>();
    e.addComponent<Text>();
    return e;
  }
  // Runs until the entity hides itself; returns the fixed steps taken (capped).
  int runUntilHidden(Entity& e) {
    int frames = 0;
    // The cap ends the loop for an effect that never hides, so callers also check activeSelf.
    while (e.activeSelf() && frames < 2000) {
      runFrames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(UiEffectsTest, AniMoneyShownTwiceStartsFromItsRecordedPlaceAtFullOpacity) {
  Entity& e = label("获取money特效");
  e.getComponent<RectTransform>()->anchoredPosition = {40.0f, 10.0f};
  Entity& icon = scene().createEntity("图标", &e);
  icon.addComponent<RectTransform>();
  Image& image = icon.addComponent<Image>();
  auto& effect = e.addComponent<AniMoney>();
  Text& text = *e.getComponent<Text>();
  const glm::vec3 start = e.getComponent<RectTransform>()->localPosition();

  // The second run starts from whatever the first left behind, so a position, opacity or timer
  // that was not put back would show up here.
  for (int run = 0; run < 2; ++run) {
    e.setActive(true);
    runFrames(1);
    EXPECT_EQ(e.getComponent<RectTransform>()->localPosition(), start) << "run " << run;
    EXPECT_FLOAT_EQ(text.color.a, 1.0f);
    runSeconds(0.5);  // more than 0.08 s, then the 25 steps of the hold: nothing moves yet
    EXPECT_EQ(e.getComponent<RectTransform>()->localPosition(), start);
    runSeconds(0.5);
    EXPECT_GT(e.getComponent<RectTransform>()->localPosition().y, start.y);
    EXPECT_LT(image.color.a, 1.0f);
    // More than 0 frames means the label was still visible after the first second, so the hiding
    // itself is observed.
    EXPECT_GT(runUntilHidden(e), 0);
    EXPECT_FALSE(e.activeSelf());
    EXPECT_EQ(e.getComponent<RectTransform>()->localPosition(), start);
    EXPECT_FLOAT_EQ(text.color.a, 1.0f);
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
    EXPECT_FLOAT_EQ(effect.timess, 0.0f);
  }
}

TEST_F(UiEffectsTest, FadeAwayRisesFromMinus80AndResetsAfterARun) {
  Entity& e = label("提示");
  auto& effect = e.addComponent<FadeAway>();
  e.setActive(true);
  runSeconds(1.0);
  EXPECT_GT(effect.posy, FadeAway::kStartHeight);
  EXPECT_LT(effect.fade, 1.0f);
  const glm::vec4 colour = e.getComponent<Text>()->color;
  EXPECT_FLOAT_EQ(colour.r, 0.7f);
  EXPECT_FLOAT_EQ(colour.g, 0.0f);
  // The text's alpha follows `fade`, so it is compared with the live value and not with a fixed
  // number.
  EXPECT_FLOAT_EQ(colour.a, effect.fade);
  runUntilHidden(e);
  EXPECT_FALSE(e.activeSelf());
  EXPECT_FLOAT_EQ(effect.fade, 1.0f);
  EXPECT_FLOAT_EQ(effect.posy, FadeAway::kStartHeight);
}

TEST_F(UiEffectsTest, TheHueWrapsAfter100StepsAndAnEmptyListLeavesTheTimer) {
  // This one sits on the active canvas with no texts and gets the same frames as the other. Its
  // timer and hue must still hold their starting values at the end.
  auto& empty = canvas->addComponent<MonstterExTextTx>();
  Entity& e = label("标题");
  e.setActive(true);
  auto& titles = e.addComponent<MonstterExTextTx>();
  titles.t.push_back(e.getComponent<Text>());

  // One text: one hue step for each frame after more than 0.1 s has gathered.
  float lastHue = titles.h;
  int steps = 0;
  while (steps < 100) {
    runFrames(1);
    if (titles.h != lastHue) {
      ++steps;
      // The hue rises on the first 99 changes. The hundredth is the wrap back to 0, so it is left
      // out of the check for rising.
      if (steps < 100) {
        EXPECT_GT(titles.h, lastHue) << "step " << steps;
      }
      lastHue = titles.h;
    }
  }
  EXPECT_FLOAT_EQ(titles.h, 0.0f);
  EXPECT_FLOAT_EQ(e.getComponent<Text>()->color.a, 1.0f);
  EXPECT_FLOAT_EQ(empty.s, 0.0f);
  EXPECT_FLOAT_EQ(empty.h, 0.01f);
}

TEST(HsvColourTest, PrimaryHuesAtFullSaturation) {
  EXPECT_EQ(hsvColour(0.0f, 1.0f, 1.0f), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(hsvColour(1.0f / 3.0f, 1.0f, 1.0f).g, 1.0f);
  EXPECT_EQ(hsvColour(2.0f / 3.0f, 1.0f, 1.0f).b, 1.0f);
  // At hue 0.5 red is the lowest channel, value times (1 - saturation): 0.9 * 0.1 = 0.09.
  EXPECT_FLOAT_EQ(hsvColour(0.5f, 0.9f, 0.9f).r, 0.09f);
}

}  // namespace
}  // namespace zd::test
