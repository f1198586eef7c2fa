// Dropping the selected item into a carrier, the reticle pulse and the camera rig's moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/toasts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/joystick.h"
#include "game/field/camera_movement.h"
#include "game/field/field_types.h"
#include "game/field/player_attacks.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

// Checks three field controls by what they leave in a small scene: dropping an item, the reticle's
// pulse and the bounded camera rig. A drop reads the selected record and the count label that
// select() hands over, and its outcome shows in the record, the label, the toast queue and the
// scene's roots. The pulse and the camera advance by fixed steps, so their tests run a known
// number of steps and compare positions or scales with sums worked out by hand. The camera tests
// set keys or the stick first and then step, since input acts only when a step reads it.
class PlacementTest : public test::GameSceneTest {
 protected:
  PlacementTest() {
    registerGameFieldTypes();
    Scene& s = newScene("A区");
    Entity& rig = s.createEntity("rig");
    rig.transform().localPosition = {10, 20, 30};
    // The tilt and the parent offset make the world's z axis differ from the placement object's
    // own forward, so a drop along the wrong axis would show.
    rig.transform().setLocalEulerAngles({60, 45, 0});  // the camera looks down at an angle
    placementObject = &s.createEntity("placement", &rig);
    placementObject->transform().localPosition = {0, 0, 5};
    attacks = &placementObject->addComponent<PlayerAttacks>();
    // The template lives in the library and not in the scene, so carriers() counts only the copies
    // that drops create.
    carrier = &library.createEntity("carrier");
    attacks->gameObj = carrier;
    countText = &s.createEntity("count").addComponent<Text>();
  }
  // Call this before Attack(): the record supplies the item and its count, and the label is where
  // the new count is written. The record is shared, so the tests can read the lowered count back
  // from it.
  void select(Entity& itemTemplate, int count) {
    attacks->playerGoods = test::record(itemTemplate, count);
    attacks->playergoodsValuetext = countText;
  }
  std::vector<Entity*> carriers() {
    std::vector<Entity*> out;
    for (Entity* r : scene().roots())
      if (r->name == "carrier") out.push_back(r);
    return out;
  }

  Entity* placementObject = nullptr;
  PlayerAttacks* attacks = nullptr;
  Entity* carrier = nullptr;
  Text* countText = nullptr;
};

// With a count of 1, the first drop leaves 0 and one carrier; the second is refused, so the count
// does not reach -1 and no second carrier appears. The carrier stands one unit along world z from
// the placement object, unrotated despite the rig's angles, and the item sits at the carrier's
// origin.
TEST_F(PlacementTest, ADropTakesOneAndCreatesTheItemInACarrierOneAheadOnZ) {
  select(itemTemplate("手榴弹"), 1);
  attacks->Attack();
  EXPECT_EQ(attacks->playerGoods->goodsValue, 0);
  EXPECT_EQ(countText->text, "0");
  ASSERT_EQ(carriers().size(), 1u);
  Entity& c = *carriers()[0];
  const glm::vec3 expected = placementObject->transform().position() + glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::distance(c.transform().position(), expected), 0.0f, 1e-4f);
  EXPECT_EQ(c.transform().rotation(), glm::quat(1, 0, 0, 0));
  ASSERT_EQ(c.transform().childCount(), 1u);
  EXPECT_EQ(c.transform().child(0)->name, "手榴弹");
  EXPECT_EQ(c.transform().child(0)->transform().localPosition, glm::vec3(0));

  EXPECT_EQ(Toasts::take(), std::nullopt) << "a drop that works needs no words";

  attacks->Attack();  // none left
  EXPECT_TRUE(log.contains("钱不够"));
  EXPECT_EQ(Toasts::take(), "手榴弹 用完了");
  EXPECT_EQ(attacks->playerGoods->goodsValue, 0);
  EXPECT_EQ(carriers().size(), 1u);
}

// An empty selection is a different refusal from a used-up item: it has its own toast and writes
// nothing to the log.
TEST_F(PlacementTest, WithNothingSelectedADropCreatesNothingAndSaysTheBarIsEmpty) {
  attacks->Attack();
  EXPECT_TRUE(carriers().empty());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(Toasts::take(), "没有出战道具");
}

// The scale starts with 7 on z as a witness: the pulse and its restart may write x and y only, so
// z must still be 7 at each check.
TEST_F(PlacementTest, TheReticlePulsesToOnePointTwoAndBackAndASecondCallRestartsAtOne) {
  Entity& reticle = scene().createEntity("准星");
  auto& rect = reticle.addComponent<RectTransform>();
  rect.scale = {1, 1, 7};
  attacks->Ani准星(&reticle);
  float highest = 0.0f;
  int steps = 0;
  // The limit of 100 steps ends the loop if the pulse never finishes, so the test fails on the
  // step count and does not hang.
  while (attacks->ani准星 && steps < 100) {
    runFrames(1, Time::kFixedStep);
    highest = std::max(highest, rect.scale.x);
    ++steps;
  }
  // The tolerance is just over one 0.01 step, because rounding in the running sum can carry the
  // scale one step beyond 1.2.
  EXPECT_NEAR(highest, 1.2f, 0.011f);
  EXPECT_NEAR(steps, 42, 2);  // about 20 up to 1.2 and 21 down (single-precision sums)
  EXPECT_EQ(rect.scale, glm::vec3(1, 1, 7));

  attacks->Ani准星(&reticle);
  runFrames(5, Time::kFixedStep);
  EXPECT_NEAR(rect.scale.x, 1.05f, 1e-4f);
  // Called five steps into a pulse, at 1.05, this puts the scale back to 1 immediately, before
  // another step runs.
  attacks->Ani准星(&reticle);
  EXPECT_EQ(rect.scale, glm::vec3(1, 1, 7));
  // The increment has to be positive at a restart, so that the next step grows the reticle from 1
  // to 1.01.
  EXPECT_FLOAT_EQ(attacks->size, 0.01f);
  runFrames(1, Time::kFixedStep);
  EXPECT_NEAR(rect.scale.x, 1.01f, 1e-5f);
}

class CameraMovementTest : public test::GameSceneTest {
 protected:
  CameraMovementTest() {
    registerGameFieldTypes();
    Scene& s = newScene("A区");
    rig = &s.createEntity("rig");
    rig->transform().localPosition = {0, 30, 0};
    movement = &rig->addComponent<CameraMovement>();
    Entity& canvas = s.createEntity("Canvas");
    canvas.addComponent<Canvas>();
    Entity& stick = s.createEntity("joystick", &canvas);
    auto& rect = stick.addComponent<RectTransform>();
    rect.sizeDelta = {200, 200};
    joystick = &stick.addComponent<Joystick>();
    joystickRect = rect.rect();
    movement->joystick = joystick;
  }
  // Held keys are global. The joystick test ends with D still down, which would move the rig in
  // whichever test came next.
  ~CameraMovementTest() override { Input::releaseAll(); }
  void step() { runFrames(1, Time::kFixedStep); }
  glm::vec3 at() { return rig->transform().position(); }

  Entity* rig = nullptr;
  CameraMovement* movement = nullptr;
  Joystick* joystick = nullptr;
  UiRect joystickRect;
};

// A step looks at where the rig stands before moving it. At exactly 100 it is not yet past the
// bound, so it moves 0.2 to 100.2; the next step finds it outside and sets it to 99. The rig can
// thus stand one step beyond the bound.
TEST_F(CameraMovementTest, BoundsAreTestedBeforeTheMoveOnBothSidesOfBothAxes) {
  struct Case {
    const char* what;
    glm::vec3 start;
    Key key;
    glm::vec3 afterOne, afterTwo;
  };
  const std::vector<Case> cases = {
      {"x at 100 goes to 100.2 then back to 99", {100, 30, 0}, Key::D, {100.2f, 30, 0}, {99, 30, 0}},
      {"x at -100 goes to -100.2 then back to -99", {-100, 30, 0}, Key::A, {-100.2f, 30, 0}, {-99, 30, 0}},
      {"z at 100 goes to 100.2 then back to 99", {0, 30, 100}, Key::W, {0, 30, 100.2f}, {0, 30, 99}},
      {"z at -100 goes to -100.2 then back to -99", {0, 30, -100}, Key::S, {0, 30, -100.2f}, {0, 30, -99}},
      {"inside the square it moves 0.2 a step", {5, 30, 5}, Key::D, {5.2f, 30, 5}, {5.4f, 30, 5}},
  };
  for (const auto& c : cases) {
    rig->transform().localPosition = c.start;
    Input::keyDown(c.key);
    step();
    EXPECT_NEAR(glm::distance(at(), c.afterOne), 0.0f, 1e-4f) << c.what;
    step();
    EXPECT_NEAR(glm::distance(at(), c.afterTwo), 0.0f, 1e-4f) << c.what;
    Input::keyUp(c.key);
    step();  // no input: it stays
    EXPECT_NEAR(glm::distance(at(), c.afterTwo), 0.0f, 1e-4f) << c.what;
  }
  // Past the bound with no input it stays past it.
  rig->transform().localPosition = {100.2f, 30, 0};
  step();
  EXPECT_FLOAT_EQ(at().x, 100.2f);
}

TEST_F(CameraMovementTest, TheJoystickOverridesTheAxesOnEveryStepItReportsAnything) {
  Input::keyDown(Key::D);  // the axes say +x
  joystick->setInputFromLocal({0, 50}, joystickRect);  // the stick says half up
  step();
  EXPECT_NEAR(at().x, 0.0f, 1e-5f);
  EXPECT_NEAR(at().z, 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(at().y, 30.0f);
  joystick->setInputFromLocal({0, 0}, joystickRect);  // idle stick: the axes again
  step();
  EXPECT_NEAR(at().x, 0.2f, 1e-5f);
  EXPECT_NEAR(at().z, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace zd
