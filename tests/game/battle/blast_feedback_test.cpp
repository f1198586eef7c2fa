// Feedback of the big blasts and of the buildings in the shipped practice field: a grenade or a
// missile dropped through the field's placement shakes the camera for an instant and leaves it
// where it stood, a dart does not; it is smaller on an upright phone; pausing or the results stop
// a shake at once. A building under
// constant attack flashes faintly, at most once per cooldown.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/building_flash.h"
#include "game/battle/screen_shake.h"
#include "game/events/battle_events.h"
#include "game/field/obstacle.h"
#include "tests/game/props/battle_fixture.h"

namespace zd::test {
namespace {

const glm::vec3 kOpenGround{0.0f, 0.0f, -25.0f};  // of 训练场

class BlastFeedbackTest : public FieldTest {
 protected:
  void SetUp() override {
    Scene& s = loadField();
    shake = everywhere<ScreenShake>(s).at(0);
    camera = &Camera::main(s)->entity().transform();
  }


  // Runs frames until the shake starts, at most `seconds`; whether it did.
  bool shakeWithin(double seconds) {
    for (int frame = 0; frame < seconds * 60.0; ++frame) {
      runFrames(1);
      if (shake->shaking()) return true;
    }
    return false;
  }

  ScreenShake* shake = nullptr;
  Transform* camera = nullptr;
};

TEST_F(BlastFeedbackTest, ABigBlastShakesTheCameraForAnInstantAndLeavesItWhereItStood) {
  struct Case {
    const char* item;
    bool shakes;
  } cases[] = {{"手榴弹", true}, {"导弹", true}, {"飞镖", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const glm::vec3 rest = camera->localPosition;
    dropAt(c.item, kOpenGround);
    if (!c.shakes) {
      EXPECT_FALSE(shakeWithin(5.0));
      EXPECT_EQ(camera->localPosition, rest);
      continue;
    }
    ASSERT_TRUE(shakeWithin(5.0)) << "it went off without a shake";
    runFrames(2);
    const float off = glm::distance(camera->localPosition, rest);
    EXPECT_GT(off, 0.01f) << "the picture moves";
    EXPECT_LT(off, shake->amplitude) << "a few centimetres";
    runSeconds(shake->seconds + 0.05);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(camera->localPosition, rest) << "back exactly where it stood";
    runSeconds(2.0);  // the blast's linger
  }
}

TEST_F(BlastFeedbackTest, AShakeIsSmallerOnAnUprightPhone) {
  // The largest swing of the camera off its rest in a full-strength blast's shake.
  const auto swing = [this] {
    const glm::vec3 rest = camera->localPosition;
    BattleEvents::of(scene()).blast.raise({camera->entity(), 1.0f});
    float most = 0.0f;
    while (runFrames(1), shake->shaking()) most = std::max(most, glm::distance(camera->localPosition, rest));
    EXPECT_EQ(camera->localPosition, rest);
    return most;
  };
  const float wide = swing();
  Canvas::setScreenSize({1080.0f, 2340.0f});
  runFrames(2);  // the camera takes its upright pose
  const float upright = swing();
  Canvas::setScreenSize(Canvas::kDefaultReference);
  EXPECT_GT(wide, 0.1f);
  EXPECT_GT(upright, 0.0f);
  EXPECT_LE(upright, wide * 0.6f);
}

TEST_F(BlastFeedbackTest, PausingOrTheResultsStopAShakeAndPutTheCameraBack) {
  const glm::vec3 rest = camera->localPosition;
  dropAt("手榴弹", kOpenGround);
  ASSERT_TRUE(shakeWithin(5.0));
  runFrames(1);
  ASSERT_NE(camera->localPosition, rest);
  click("/Canvas/顶栏/暂停");
  runFrames(1);
  EXPECT_FALSE(shake->shaking());
  EXPECT_EQ(camera->localPosition, rest) << "the paused picture stands still";
  click("/Canvas/暂停面板/面板/继续");
  runFrames(5);
  EXPECT_FALSE(shake->shaking()) << "a stopped shake does not come back";
  EXPECT_EQ(camera->localPosition, rest);

  BattleEvents::of(scene()).blast.raise({camera->entity(), 1.0f});
  runFrames(1);
  ASSERT_TRUE(shake->shaking());
  for (Obstacle* building : everywhere<Obstacle>(scene())) building->obstacleHp = -1.0f;  // the defeat
  runFrames(3);
  ASSERT_NE(scene().findPath("/Canvas/胜利"), nullptr);
  ASSERT_TRUE(scene().findPath("/Canvas/胜利")->activeInHierarchy()) << "the results show";
  EXPECT_FALSE(shake->shaking());
  EXPECT_EQ(camera->localPosition, rest);
  BattleEvents::of(scene()).blast.raise({camera->entity(), 1.0f});
  runFrames(1);
  EXPECT_FALSE(shake->shaking()) << "nothing shakes under the results";
  EXPECT_EQ(camera->localPosition, rest);
}

TEST_F(BlastFeedbackTest, ABuildingUnderConstantAttackFlashesFaintlyAtMostOncePerCooldown) {
  BuildingFlash& flash = *everywhere<BuildingFlash>(scene()).at(0);
  Obstacle& building = *everywhere<Obstacle>(scene()).at(0);
  building.obstacleHp = 1e6f;
  std::vector<MeshRenderer*> bodies = building.entity().getComponentsInChildren<MeshRenderer>();
  ASSERT_FALSE(bodies.empty());

  // A blow every sixth of a second for three seconds: each frame's brightest body, and the
  // frames where a flash begins.
  int flashes = 0;
  float brightest = 0.0f;
  float before = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    if (frame % 10 == 0) building.hurt(5.0f, nullptr);
    runFrames(1);
    float now = 0.0f;
    for (MeshRenderer* body : bodies) now = std::max(now, body->getFloat("_Flash"));
    if (now > before + 0.5f * flash.peak) ++flashes;
    brightest = std::max(brightest, now);
    before = now;
  }
  EXPECT_GT(brightest, 0.5f * flash.peak) << "a blow shows";
  EXPECT_LE(brightest, flash.peak);
  EXPECT_GE(flashes, 3);
  EXPECT_LE(flashes, static_cast<int>(3.0f / flash.cooldown) + 1) << "eighteen blows, no strobe";
  runSeconds(flash.cooldown);
  EXPECT_EQ(flash.lit(), 0);
  for (MeshRenderer* body : bodies) EXPECT_EQ(body->getFloat("_Flash"), 0.0f);
}

}  // namespace
}  // namespace zd::test
