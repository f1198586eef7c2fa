// Rigid bodies: falling, resting, collision enter with its push direction, frozen rotation and
// forces.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

class DynamicsTest : public PhysicsTest {};

TEST_F(DynamicsTest, ADroppedBoxFallsOntoTheGroundAndComesToRest) {
  makeScene();
  ground();
  Entity& crate = thing("crate", {0, 5, 0});
  Rigidbody& rb = body(crate, false);
  box(crate);
  step(10);
  // Checked early, while the crate is still in the air, to show that it falls rather than being
  // placed on the ground.
  EXPECT_LT(crate.transform().position().y, 5.0f);
  EXPECT_LT(rb.velocity().y, -1.0f);
  step(150);
  // The unit box rests with its centre half an edge above the ground's top at y 0.
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f);
  EXPECT_GT(crate.transform().up().y, 0.999f);
  // Resting contact stays one touch: a single collision enter on each side.
  EXPECT_EQ(count("crate:collide:ground"), 1u);
  EXPECT_EQ(count("ground:collide:crate"), 1u);
}

struct PushCase {
  const char* name;
  glm::vec3 start, velocity, wallAt;
  glm::vec3 pushOnMover;  // the normal the moving ball receives
};

class CollisionEnterTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(CollisionEnterTest, ReachesBothSidesWithTheDirectionEachIsPushed) {
  const PushCase& c = GetParam();
  makeScene();
  Entity& wall = thing("wall", c.wallAt);
  box(wall, glm::vec3(2.0f));
  Entity& ball = thing("ball", c.start);
  Rigidbody& rb = body(ball, false);
  // Without gravity the ball keeps a straight line, so the contact normal depends on the case's
  // velocity alone.
  rb.useGravity = false;
  rb.setVelocity(c.velocity);
  sphere(ball);
  // The first two balls have a gap of 2.5 to close at speed 5, about 0.5 s; the third has 4.5,
  // about 0.9 s.
  step(100);
  ASSERT_EQ(collisionLog().size(), 2u);
  for (const RecordedContact& r : collisionLog()) {
    // Each side gets the direction in which it is pushed itself, so the wall's normal is the
    // ball's reversed.
    const glm::vec3 expected = r.receiver == "ball" ? c.pushOnMover : -c.pushOnMover;
    EXPECT_GT(glm::dot(r.normal, expected), 0.99f) << r.receiver;
    // The wall's half edge is 1, so adding the unit push to its centre gives the middle of the
    // struck face: (1, 0, 0) plus (0, 0, 1) is (1, 0, 1) for FromBehind.
    EXPECT_NEAR(glm::length(r.normal), 1.0f, 1e-3f);
    // The point lies on the wall's face, between the two.
    EXPECT_LT(glm::length(r.point - (c.wallAt + c.pushOnMover)), 0.3f);
  }
  // Either side may be told first, so the expected name depends on the receiver.
  EXPECT_EQ(collisionLog()[0].other, collisionLog()[0].receiver == "ball" ? "wall" : "ball");
}

INSTANTIATE_TEST_SUITE_P(Directions, CollisionEnterTest,
                         ::testing::Values(PushCase{"FromTheLeft", {-4, 0, 0}, {5, 0, 0}, {0, 0, 0}, {-1, 0, 0}},
                                           PushCase{"FromAbove", {0, 4, 0}, {0, -5, 0}, {0, 0, 0}, {0, 1, 0}},
                                           PushCase{"FromBehind", {1, 0, 6}, {0, 0, -5}, {1, 0, 0}, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class FrozenRotationTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// Both runs share one setup. The free run shows that the blow is hard enough to topple the post,
// which gives the frozen run its meaning.
TEST_P(FrozenRotationTest, FrozenXAndZKeepATallBodyUprightUnderAnOffCentrePush) {
  const bool frozen = GetParam();
  makeScene();
  ground();
  // The post is 2 high, so a centre at y 1 stands it on the ground.
  Entity& post = thing("post", {0, 1.0f, 0});
  Rigidbody& rb = body(post, false);
  rb.freezeRotationX = frozen;
  rb.freezeRotationZ = frozen;
  box(post, {0.4f, 2.0f, 0.4f});
  step(25);  // settle
  // A heavy ball strikes the post near its top.
  Entity& ball = thing("ball", {-3, 1.8f, 0});
  // The ball flies along x at height 1.8, about 0.8 above the post's centre, so the blow turns the
  // post about z, one of the frozen axes.
  Rigidbody& shot = body(ball, false);
  shot.useGravity = false;
  shot.mass = 5.0f;
  shot.setVelocity({10, 0, 0});
  sphere(ball, 0.2f);
  step(150);
  // Freezing rotation must not stop the post from sliding, so this holds in both runs.
  EXPECT_GT(post.transform().position().x, 0.3f);  // it was struck
  if (frozen) {
    EXPECT_GT(post.transform().up().y, 0.999f);
  } else {
    EXPECT_LT(post.transform().up().y, 0.9f);
  }
}

INSTANTIATE_TEST_SUITE_P(Freeze, FrozenRotationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Frozen" : "Free"; });

struct ForceCase {
  glm::vec3 force;
  float mass;
};

class ForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, AddForceActsForOneStepAlongItsVector) {
  const ForceCase& c = GetParam();
  makeScene();
  Entity& puck = thing("puck");
  Rigidbody& rb = body(puck, false);
  rb.useGravity = false;
  rb.mass = c.mass;
  box(puck);
  step();
  rb.addForce(c.force);
  step();
  // One step adds force / mass × step time: a force of 10 on mass 2 gives 5 × kFixedStep, half of
  // what mass 1 gets.
  const glm::vec3 expected = c.force / c.mass * Time::kFixedStep;
  EXPECT_LT(glm::length(rb.velocity() - expected), 1e-4f);
  step(10);
  EXPECT_LT(glm::length(rb.velocity() - expected), 1e-4f);  // no force after that step
  const glm::vec3 moved = puck.transform().position();
  // Only the direction is compared, since the distance depends on the number of steps.
  EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(c.force)), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Forces, ForceTest,
                         ::testing::Values(ForceCase{{10, 0, 0}, 1}, ForceCase{{0, 0, -5}, 1}, ForceCase{{3, 4, 0}, 1},
                                           ForceCase{{10, 0, 0}, 2}));

TEST_F(DynamicsTest, AKinematicBodyFollowsItsTransformAndPushesADynamicOne) {
  makeScene();
  Entity& pusher = mover("pusher", {-3, 0, 0});
  Entity& crate = thing("crate", {0, 0, 0});
  body(crate, false).useGravity = false;
  box(crate);
  for (int i = 0; i < 60; ++i) {
    // Sixty moves of 0.05 add up to 3, taking the pusher from x -3 to 0, through the place where
    // the crate starts.
    pusher.transform().translate({0.05f, 0, 0});
    step();
  }
  EXPECT_GT(crate.transform().position().x, 0.5f);
  EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);  // never pushed back
}

TEST_F(DynamicsTest, MovingADynamicBodyByCodeTeleportsIt) {
  makeScene();
  ground();
  Entity& crate = thing("crate", {0, 0.5f, 0});
  body(crate, false);
  box(crate);
  step(20);
  // The new place must win over the pose the simulation holds. After one step the crate has barely
  // begun to fall, so y is still above 2.9.
  crate.transform().setPosition({5, 3, 0});
  step();
  EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-3f);
  EXPECT_GT(crate.transform().position().y, 2.9f);
}

TEST_F(DynamicsTest, TurningABodyKinematicStopsItFalling) {
  makeScene();
  Entity& crate = thing("crate", {0, 5, 0});
  Rigidbody& rb = body(crate, false);
  box(crate);
  // Lets the crate pick up speed first, so that there is a fall to stop.
  step(10);
  rb.isKinematic = true;
  // The switch gets one step to take effect; y is read after it and must then stay the same for 20
  // more.
  step();
  const float y = crate.transform().position().y;
  step(20);
  EXPECT_FLOAT_EQ(crate.transform().position().y, y);
  EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace zd::test
