// The battle clock: whole seconds, the slider, victory at 360 and the sun's three phases.

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/ui/slider.h"
#include "game/field/battle_clock.h"
#include "game/field/field_types.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

class BattleClockTest : public test::GameSceneTest {
 protected:
  BattleClockTest() {
    registerGameFieldTypes();
    Timebar::Currentduration = 42.0f;  // left over from an earlier battle
    Scene& s = newScene("A区");
    sun = &s.createEntity("Sun");
    sun->transform().setLocalEulerAngles({50, -30, 0});
    light = &sun->addComponent<Light>();
    light->intensity = 1.0f;
    light->shadows = true;
    night = &s.createEntity("shuj");
    night->setActive(false);
    victory = &s.createEntity("finish胜利");
    victory->setActive(false);
    Entity& e = s.createEntity("Timebar");
    e.setActive(false);
    slider = &e.addComponent<Slider>();
    clock = &e.addComponent<Timebar>();
    clock->taiy = sun;
    clock->shuj = night;
    clock->finish胜利 = victory;
  }
  void start(float gameduration = 360.0f) {
    clock->Gameduration = gameduration;
    clock->entity().setActive(true);
    runFrames(1, 0.0f);  // the clock's first frame, no time passed
  }

  Entity* sun = nullptr;
  Light* light = nullptr;
  Entity* night = nullptr;
  Entity* victory = nullptr;
  Slider* slider = nullptr;
  Timebar* clock = nullptr;
};

TEST_F(BattleClockTest, StartResetsTheCountAndSetsTheSliderMaximum) {
  start(300.0f);
  EXPECT_EQ(Timebar::Currentduration, 0.0f);
  EXPECT_EQ(slider->maxValue, 300.0f);
  EXPECT_EQ(clock->timebar.get(), slider);
}

TEST_F(BattleClockTest, ALongFrameAdvancesOneSecondAndDropsTheRemainder) {
  start();
  clock->times = 0.9f;
  clock->tick(0.7f);  // 0.9 -> 1.6
  EXPECT_EQ(Timebar::Currentduration, 1.0f);
  EXPECT_EQ(clock->times, 0.0f);
  EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(BattleClockTest, WithGamedurationThreeHundredTheSliderIsFullAtThreeHundredAndVictoryComesAtThreeSixty) {
  start(300.0f);
  for (int s = 0; s < 300; ++s) clock->tick(1.0f);
  EXPECT_EQ(slider->normalizedValue(), 1.0f);
  EXPECT_FALSE(victory->activeSelf());
  for (int s = 300; s < 359; ++s) clock->tick(1.0f);
  EXPECT_FALSE(victory->activeSelf());
  clock->tick(1.0f);
  EXPECT_EQ(Timebar::Currentduration, 360.0f);
  EXPECT_TRUE(victory->activeSelf());
  victory->setActive(false);
  clock->tick(1.0f);  // it goes on counting and shows the victory object every second
  EXPECT_EQ(Timebar::Currentduration, 361.0f);
  EXPECT_TRUE(victory->activeSelf());
}

TEST_F(BattleClockTest, TheSunWaitsThenTurnsEveryFrameThenEveryFifthOfASecondUntilItsEndState) {
  start();
  const glm::quat rest = sun->transform().localRotation;
  clock->tick(0.1f);  // phase 1: waiting for the first 0.2 s
  EXPECT_EQ(sun->transform().localRotation, rest);
  EXPECT_EQ(clock->ccrotite, 180.0f);
  // Phase 2: a step on every frame, however short, until the counter is down to 140.
  int fastSteps = 0;
  while (clock->ccrotite > 140.0f && fastSteps < 1000) {
    clock->tick(0.1f);
    ++fastSteps;
  }
  EXPECT_NEAR(fastSteps, 400, 1);
  EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(rest) * sun->transform().localRotation)), 0.09f * fastSteps, 0.05f);
  EXPECT_EQ(clock->timesRotate, 0.0f);
  // Phase 3: a step every 0.2 s; the light does not fade before second 271.
  const float counter = clock->ccrotite;
  clock->tick(0.1f);
  EXPECT_EQ(clock->ccrotite, counter);
  clock->tick(0.1f);
  EXPECT_NEAR(clock->ccrotite, counter - 0.1f, 1e-4f);
  EXPECT_EQ(light->intensity, 1.0f);
  while (Timebar::Currentduration < 270.0f) clock->tick(0.2f);
  EXPECT_FALSE(clock->isintensity);
  EXPECT_EQ(light->intensity, 1.0f);
  while (Timebar::Currentduration < 271.0f) clock->tick(0.2f);
  EXPECT_TRUE(clock->isintensity);
  EXPECT_NEAR(light->intensity, 0.9f, 1e-5f);  // the step of the same frame already fades
  for (int i = 0; i < 5 && clock->istyrotite; ++i) clock->tick(0.2f);
  EXPECT_FALSE(clock->istyrotite);
  EXPECT_TRUE(night->activeSelf());
  EXPECT_FALSE(light->shadows);
  EXPECT_LE(light->intensity, 0.8f + 1e-5f);
  const glm::vec3 end = sun->transform().eulerAngles();
  EXPECT_NEAR(glm::distance(glm::vec3(quatFromEulerDegrees({90, -30, 0}) * glm::vec3(0, 0, 1)),
                            sun->transform().forward()),
              0.0f, 1e-4f)
      << end.x << " " << end.y << " " << end.z;
  const glm::quat still = sun->transform().localRotation;
  clock->tick(0.2f);  // the sun stands still from now on
  EXPECT_EQ(sun->transform().localRotation, still);
}

}  // namespace
}  // namespace zd
