// Sphere against box, the pair sensors meet most: touching near faces, edges and corners, from
// inside, against a turned box, and a ball resting on the ground.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

struct SphereBoxCase {
  const char* name;
  glm::vec3 sphereAt;
  float boxYawDegrees;
  bool touches;
};

class SphereBoxTest : public PhysicsTest, public ::testing::WithParamInterface<SphereBoxCase> {};

// A trigger sphere of radius 0.5 and a kinematic box of edge 2 at the origin; both orders of
// creation, so either shape may be Bullet's first body.
TEST_P(SphereBoxTest, ATriggerSphereTouchesABoxWhereTheyOverlap) {
  const SphereBoxCase& c = GetParam();
  for (bool sphereFirst : {true, false}) {
    makeScene();
    auto makeSphere = [&] { sphere(thing("sensor", c.sphereAt), 0.5f, true); };
    if (sphereFirst) makeSphere();
    Entity& b = thing("box");
    b.transform().setEulerAngles({0, c.boxYawDegrees, 0});
    body(b, true);
    box(b, glm::vec3(2.0f));
    if (!sphereFirst) makeSphere();
    step();
    EXPECT_EQ(count("sensor:enter:box"), c.touches ? 1u : 0u) << (sphereFirst ? "sphere first" : "box first");
    EXPECT_EQ(count("box:enter:sensor"), c.touches ? 1u : 0u);
    takeLog();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SphereBoxTest,
    ::testing::Values(SphereBoxCase{"ClearOfAFace", {1.6f, 0, 0}, 0, false},
                      SphereBoxCase{"IntoAFace", {1.4f, 0, 0}, 0, true},
                      SphereBoxCase{"CentreInside", {0.3f, -0.2f, 0.1f}, 0, true},
                      SphereBoxCase{"CentreAtTheBoxCentre", {0, 0, 0}, 0, true},
                      SphereBoxCase{"ClearOfACorner", {1.32f, 1.32f, 1.32f}, 0, false},  // 0.55 from the corner
                      SphereBoxCase{"OnACorner", {1.25f, 1.25f, 1.25f}, 0, true},         // 0.43 from it
                      SphereBoxCase{"ClearOfAnEdge", {1.37f, 1.37f, 0}, 0, false},        // 0.52 from it
                      SphereBoxCase{"BesideATurnedBoxEdge", {1.6f, 0, 0}, 45, true},      // edge at x 1.41
                      SphereBoxCase{"ClearOfATurnedBoxEdge", {2.0f, 0, 0}, 45, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SphereBoxTest, ADroppedBallComesToRestOnTheGround) {
  makeScene();
  ground();
  Entity& ball = thing("ball", {0, 3, 0});
  Rigidbody& rb = body(ball, false);
  sphere(ball, 0.5f);
  step(200);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f);
  EXPECT_EQ(count("ball:collide:ground"), 1u);
}

}  // namespace
}  // namespace zd::test
