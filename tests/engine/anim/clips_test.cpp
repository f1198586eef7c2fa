// Procedural clips driven by Animator parameters: the swing that hits, the fall and the hover.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/anim/animator.h"
#include "engine/anim/fall_clip.h"
#include "engine/anim/hover_clip.h"
#include "engine/anim/swing_clip.h"
#include "engine/core/type_registry.h"
#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

// Runs each procedural clip over simulated time and checks the pose it gives its target. A test
// sets a parameter on the Animator, lets frames pass, and reads transforms, recorded contacts or
// event counts. The clips share a pattern: they leave the rest pose while their parameter is on
// and come back to exactly that pose once it is off. Run times are chosen against each clip's
// period or duration, so changing one means working out the other again.
class ClipsTest : public PhysicsTest {
 protected:
  ClipsTest() { registerAnimTypes(); }
};

TEST(AnimatorParameters, UnsetParametersReadFalseAndZero) {
  Animator a;
  EXPECT_FALSE(a.getBool("攻击"));
  EXPECT_EQ(a.getFloat("飞行"), 0.0f);
  a.setBool("攻击", true);
  a.setFloat("飞行", 9.0f);
  a.setBool("死亡", false);
  EXPECT_TRUE(a.getBool("攻击"));
  EXPECT_FALSE(a.getBool("死亡"));
  EXPECT_EQ(a.getFloat("飞行"), 9.0f);
  EXPECT_FALSE(a.getBool("飞行"));  // bools and floats are apart
  a.setBool("攻击", false);
  EXPECT_FALSE(a.getBool("攻击"));
}

// A monster whose weapon swings from straight up (out of reach) down into what stands in front.
class SwingHitsTest : public ClipsTest {
 protected:
  // The arc has radius 2: the weapon rests at (0, 3, 0), the pivot is (0, 1, 0), and 90 degrees
  // about +x brings it to (0, 1, 2), the target's centre. One swing, out and back, takes one
  // second.
  void SetUp() override {
    makeScene();
    Entity& monster = thing("monster");
    body(monster, true);
    animator = &monster.addComponent<Animator>();
    weapon = &thing("weapon", {0, 3, 0}, &monster);
    sphere(*weapon, 0.3f, true);
    swing = &monster.addComponent<SwingClip>();
    swing->parameter = "攻击";
    swing->target = weapon;
    swing->pivot = {0, 1, 0};
    swing->axis = {1, 0, 0};
    swing->angle = 90.0f;
    swing->period = 1.0f;
    Entity& target = thing("target", {0, 1, 2});
    box(target);
  }
  Animator* animator = nullptr;
  Entity* weapon = nullptr;
  SwingClip* swing = nullptr;
};

TEST_F(SwingHitsTest, WhileTheBoolIsOnTheWeaponEntersAndLeavesItsTargetEverySwing) {
  runSeconds(1.0);
  // Nothing may touch while the bool is off, which also shows that the rest pose is out of the
  // target's reach.
  EXPECT_THAT(contactLog(), ::testing::IsEmpty());
  animator->setBool("攻击", true);
  runSeconds(4.0);
  EXPECT_GE(count("weapon:enter:target"), 4u);
  // Four seconds hold four swings, with far ends at 0.5, 1.5, 2.5 and 3.5; the fifth entry allowed
  // is slack.
  EXPECT_LE(count("weapon:enter:target"), 5u);
  EXPECT_EQ(count("target:enter:weapon"), count("weapon:enter:target"));
  // The last entry may not have its exit yet when the run stops, hence one less.
  EXPECT_GE(count("weapon:exit:target"), count("weapon:enter:target") - 1);
}

TEST_F(SwingHitsTest, TurningTheBoolOffStopsTheHitsAndReturnsTheWeapon) {
  animator->setBool("攻击", true);
  runSeconds(2.3);
  animator->setBool("攻击", false);
  runSeconds(0.6);  // the swing in progress goes back to rest
  // The count is taken after the swing in progress has ended, so a hit it still makes belongs to
  // the baseline and not to the hits that must not follow.
  const std::size_t hits = count("weapon:enter:target");
  EXPECT_GE(hits, 2u);
  runSeconds(3.0);
  EXPECT_EQ(count("weapon:enter:target"), hits);
  // Exact equality is meant here: the weapon gets its rest pose back with no drift left over from
  // the swings.
  EXPECT_EQ(weapon->transform().localPosition, glm::vec3(0, 3, 0));
  EXPECT_EQ(weapon->transform().localRotation, glm::quat(1, 0, 0, 0));
}

TEST_F(SwingHitsTest, AtTheFarEndTheWeaponStandsInFrontAlongTheArc) {
  animator->setBool("攻击", true);
  runSeconds(0.5);
  // Half of the one second period is the far end. The tolerance leaves room for the frame on which
  // the run stops.
  EXPECT_LT(glm::length(weapon->transform().position() - glm::vec3(0, 1, 2)), 0.15f);
  runSeconds(0.25);  // three quarters: back on the arc, radius 2 about the pivot
  // The distance tells an arc from a straight path: halfway along a straight line between the two
  // ends the weapon would be only about 1.41 from the pivot.
  EXPECT_NEAR(glm::length(weapon->transform().position() - glm::vec3(0, 1, 0)), 2.0f, 1e-3f);
}

TEST_F(SwingHitsTest, ADisabledAnimatorHoldsItsClipsStill) {
  animator->setBool("攻击", true);
  runSeconds(0.3);
  // Disabling the animator freezes the pose where it is, while disabling the clip itself puts the
  // target back.
  animator->setEnabled(false);
  const glm::vec3 held = weapon->transform().localPosition;
  runSeconds(1.0);
  EXPECT_EQ(weapon->transform().localPosition, held);
}

TEST_F(SwingHitsTest, AClipSwitchedOffMidSwingPutsItsTargetBack) {
  animator->setBool("攻击", true);
  runSeconds(0.4);
  // Without this check the test could pass with a weapon that had never moved.
  ASSERT_NE(weapon->transform().localPosition, glm::vec3(0, 3, 0));
  swing->setEnabled(false);
  // No frame runs between the switch and this check, so the clip has to restore its target within
  // setEnabled itself.
  EXPECT_EQ(weapon->transform().localPosition, glm::vec3(0, 3, 0));
  EXPECT_EQ(weapon->transform().localRotation, glm::quat(1, 0, 0, 0));
  runSeconds(1.0);
  EXPECT_EQ(weapon->transform().localPosition, glm::vec3(0, 3, 0));
}

TEST_F(ClipsTest, FallTurnsTheBodyOverAndBackKeepingItsPosition) {
  makeScene();
  Entity& monster = scene().createEntity("monster");
  monster.transform().localPosition = {4, 0, -2};
  auto& animator = monster.addComponent<Animator>();
  auto& fall = monster.addComponent<FallClip>();
  fall.parameter = "死亡";
  fall.duration = 0.5f;
  runSeconds(0.5);
  EXPECT_GT(monster.transform().up().y, 0.999f);
  animator.setBool("死亡", true);
  runSeconds(0.25);
  const float halfway = monster.transform().up().y;
  // An even turn would give about 0.71 at 45 degrees; the wide bounds only ask that the body is
  // partway, leaving the easing free.
  EXPECT_LT(halfway, 0.95f);
  EXPECT_GT(halfway, 0.05f);
  runSeconds(0.5);
  EXPECT_NEAR(monster.transform().up().y, 0.0f, 1e-4f);
  EXPECT_NEAR(monster.transform().up().z, 1.0f, 1e-4f);  // about +x it tips forward
  monster.transform().localPosition.x = 6;               // the position stays free to change
  runSeconds(0.2);
  // The clip may write the rotation only. If it also wrote a stored position, the move to x = 6
  // would be undone while the pose is held.
  EXPECT_EQ(monster.transform().localPosition, glm::vec3(6, 0, -2));
  animator.setBool("死亡", false);
  runSeconds(0.6);
  EXPECT_EQ(monster.transform().localRotation, glm::quat(1, 0, 0, 0));
}

// Counts the animation events it receives.
class EventReceiver : public Component {
 public:
  int deaths = 0;
  void Death() { ++deaths; }
};

TEST_F(ClipsTest, AClipReachingItsFullPoseCallsItsEventByNameOnItsEntity) {
  // The clip knows its event only as text, so the method has to be registered under that name
  // before the fall can call it.
  TypeRegistry::instance().component<EventReceiver>("EventReceiver").method("Death", &EventReceiver::Death);
  makeScene();
  Entity& box = scene().createEntity("box");
  auto& animator = box.addComponent<Animator>();
  auto& receiver = box.addComponent<EventReceiver>();
  auto& fall = box.addComponent<FallClip>();
  fall.parameter = "死亡";
  fall.duration = 0.5f;
  fall.fullPoseEvent = "Death";
  animator.setBool("死亡", true);
  // The fall takes 0.5 seconds: at 0.4 the event is not yet due, and at 0.6 it has been sent once.
  runSeconds(0.4);
  EXPECT_EQ(receiver.deaths, 0);
  runSeconds(0.2);
  EXPECT_EQ(receiver.deaths, 1);
  runSeconds(1.0);  // holding the pose sends nothing more
  EXPECT_EQ(receiver.deaths, 1);
  animator.setBool("死亡", false);
  runSeconds(0.6);
  animator.setBool("死亡", true);
  runSeconds(0.6);
  // The body rose and fell again, and the count went up by one, so the event comes once per
  // arrival at the full pose and not on the way back.
  EXPECT_EQ(receiver.deaths, 2);

  // A name that no component answers to is logged with the entity's path, and the clip carries on.
  // The body must rise first, as only a new fall reaches the full pose again.
  fall.fullPoseEvent = "Nobody";
  animator.setBool("死亡", false);
  runSeconds(0.6);
  animator.setBool("死亡", true);
  runSeconds(0.6);
  EXPECT_TRUE(log.contains("/box: no component takes the animation event Nobody"));
}

TEST_F(ClipsTest, HoverRisesWhileTheFloatIsAboveZeroAndSinksBack) {
  makeScene();
  Entity& monster = scene().createEntity("monster");
  auto& animator = monster.addComponent<Animator>();
  Entity& model = scene().createEntity("model", &monster);
  model.transform().localPosition = {0, 0.5f, 0};
  auto& hover = monster.addComponent<HoverClip>();
  hover.parameter = "飞行";
  hover.target = &model;
  hover.height = 3.0f;
  hover.riseTime = 1.0f;
  hover.bobHeight = 0.2f;
  // The float only switches the hover on; the height reached comes from the clip's 3.0, not from
  // this 9.
  animator.setFloat("飞行", 9.0f);
  float lowest = 100.0f, highest = -100.0f;
  // The rise takes one second and has to be over before sampling starts, or the climb would count
  // as the lowest point.
  runSeconds(1.0);
  for (int i = 0; i < 180; ++i) {
    runFrames(1);
    lowest = std::min(lowest, model.transform().localPosition.y);
    highest = std::max(highest, model.transform().localPosition.y);
  }
  // The rest height 0.5 plus 3.0 gives a middle of 3.5, and the bob of 0.2 each way gives 3.3 and
  // 3.7. The sampled frames must cover both extremes of the bob.
  EXPECT_NEAR(lowest, 3.3f, 0.02f);
  EXPECT_NEAR(highest, 3.7f, 0.02f);
  animator.setFloat("飞行", 0.0f);
  runSeconds(1.2);
  EXPECT_EQ(model.transform().localPosition, glm::vec3(0, 0.5f, 0));
}

}  // namespace
}  // namespace zd::test
