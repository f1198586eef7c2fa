/*
 * Checks the navigation mesh through its queries: nearest-point samples, seeded random points, and
 * what they give when the scene has no walkable surface, a bad config or a turned obstacle. Tests
 * that make no scene of their own use the field the fixture's constructor builds, 60 × 60 with a
 * 10 × 10 building at the origin. mesh() looks the system up in the current scene on each call, so
 * after newScene the queries go to the new scene. No test asks for a build; each goes straight
 * from setting up the scene to a query.
 */
#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/random.h"
#include "tests/engine/nav/nav_fixture.h"

namespace zd::test {
namespace {

using NavMeshTest = NavTest;

TEST_F(NavMeshTest, SampleFindsTheNearestPointWithinTheDistanceOrNone) {
  struct Case {
    glm::vec3 point;
    bool found;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {{10.0f, 1.5f, 10.0f}, true, {10.0f, 0.0f, 10.0f}},  // 1.5 above the ground
      {{-20.0f, 0.0f, 3.0f}, true, {-20.0f, 0.0f, 3.0f}},  // on the ground
      {{34.0f, 0.0f, 0.0f}, false, {}},                    // 5 beyond the mesh's edge
      {{0.0f, 0.0f, 0.0f}, false, {}},                     // inside the building
      {{0.0f, 4.0f, 0.0f}, false, {}},                     // on the building's roof
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z);
    // With a reach of 2, the point 1.5 above the ground still hits, while the building's centre is
    // 5 or more from the nearest walkable ground.
    const auto hit = mesh().sample(c.point, 2.0f);
    ASSERT_EQ(hit.has_value(), c.found);
    if (c.found) {
      EXPECT_LT(glm::distance(*hit, c.expected), 0.05f);
    }
  }
}

TEST_F(NavMeshTest, SampleNearTheEdgeReturnsAPointOnTheEdge) {
  // The mesh ends an agent radius and a cell inside the ground's edge at x = 30.
  const auto hit = mesh().sample({30.5f, 0.0f, 0.0f}, 2.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->x, 29.0f, 0.3f);
  // From x 30.5 the edge near 29 is about 1.5 away: inside the reach of 2 above, outside this
  // reach of 1.
  EXPECT_FALSE(mesh().sample({30.5f, 0.0f, 0.0f}, 1.0f));
}

TEST_F(NavMeshTest, RandomPointsLieOnTheMeshOutsideBuildingsAndRepeatUnderASeed) {
  auto draw = [&] {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 200; ++i) {
      const auto p = mesh().randomPoint();
      // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a lambda that
      // returns a value.
      EXPECT_TRUE(p);
      if (p) points.push_back(*p);
    }
    return points;
  };
  Random::seed(7);
  const auto first = draw();
  // Seeding again restarts the sequence, so the second draw must equal the first exactly, point by
  // point.
  Random::seed(7);
  EXPECT_EQ(draw(), first);
  int west = 0;
  for (const glm::vec3& p : first) {
    EXPECT_FALSE(insideBuilding(p)) << p.x << "," << p.z;
    EXPECT_LE(std::abs(p.x), kHalfField);
    EXPECT_LE(std::abs(p.z), kHalfField);
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
    if (p.x < 0) ++west;
  }
  // The field is symmetric about x 0, so about 100 of the 200 points should fall west; 60 to 140
  // leaves ample room for chance.
  EXPECT_GT(west, 60);  // spread over the field, not bunched in one polygon
  EXPECT_LT(west, 140);
}

TEST_F(NavMeshTest, ASceneWithoutWalkableSurfacesHasNoMeshAndSaysSo) {
  newScene("bare");
  EXPECT_FALSE(mesh().sample({0, 0, 0}, 2.0f));
  EXPECT_FALSE(mesh().randomPoint());
  // Two queries were made, yet the message may appear just once.
  EXPECT_EQ(log.count("scene bare: no nav-mesh: no walkable surface"), 1u);
}

TEST_F(NavMeshTest, ABadNavigationConfigIsLoggedAndTheDefaultsBuild) {
  scene().setConfig({{"navigation", {{"cellSize", "big"}}}});
  EXPECT_TRUE(mesh().sample({10.0f, 0.0f, 10.0f}, 1.0f));
  EXPECT_TRUE(log.contains("scene nav: navigation config: cellSize"));
}

TEST_F(NavMeshTest, ARotatedObstacleCutsItsTurnedFootprint) {
  Scene& s = newScene("turned");
  Entity& ground = s.createEntity("Ground");
  ground.addComponent<NavSurface>().size = {40.0f, 0.2f, 40.0f};
  Entity& wall = s.createEntity("Wall");
  // A turn of 45° about y points the wall's length along (1, 0, -1). The point (5, -5) is then
  // about 7.1 from the centre, within the half length of 10, while (5, 5) lies as far off to the
  // side. An unturned footprint would leave both walkable.
  wall.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
  wall.addComponent<NavObstacle>().size = {20.0f, 3.0f, 1.0f};
  // Along the turned wall's length nothing is walkable; beside its ends the ground is.
  EXPECT_FALSE(mesh().sample({5.0f, 0.1f, -5.0f}, 0.4f));
  EXPECT_TRUE(mesh().sample({5.0f, 0.1f, 5.0f}, 0.4f));
}

}  // namespace
}  // namespace zd::test
