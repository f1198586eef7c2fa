// Navigation set up in content: surfaces, obstacles and agents read by the content loader, and
// agents copied from a template or from a live entity.

#include <fstream>

#include "tests/engine/nav/nav_fixture.h"

namespace zd::test {
namespace {

class NavContentTest : public NavTest {
 protected:
  // The folders and both files have to be on disk before useContent and loadScene run, since the
  // scene names the walker template and is read as soon as loadScene is called.
  void SetUp() override {
    const std::filesystem::path dir = std::filesystem::path(data.path()) / "content";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    // Ground is 1 high around y -0.5, so its top is y 0. House covers x and z from -4 to 4, which
    // puts it across the straight line from the walker at x -10 to its goal at x 10.
    std::ofstream(dir / "scenes" / "field.json") << R"({
      "config": {"navigation": {"cellSize": 0.4, "agentRadius": 0.6}},
      "entities": [
        {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "NavSurface", "fields": {"size": [40, 1, 40]}}]},
        {"name": "House", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "NavObstacle", "fields": {"center": [0, 2, 0], "size": [8, 4, 8]}}]},
        {"template": "walker", "name": "Walker", "transform": {"position": [-10, 0, 0]}}
      ]})";
    std::ofstream(dir / "templates" / "walker.json") << R"({
      "name": "walker",
      "components": [{"type": "NavAgent",
                      "fields": {"speed": 2, "acceleration": 20, "stoppingDistance": 1, "radius": 0.4, "height": 1.8}}]
    })";
    useContent(dir.string());
    loadScene("field");
  }
};

TEST_F(NavContentTest, AnAgentFromContentWalksWithItsFields) {
  NavAgent* walker = scene().find("Walker")->getComponent<NavAgent>();
  ASSERT_TRUE(walker);
  EXPECT_EQ(walker->speed, 2.0f);
  EXPECT_EQ(walker->stoppingDistance, 1.0f);
  EXPECT_FALSE(mesh().sample({0.0f, 0.0f, 0.0f}, 2.0f));  // the house is cut out
  ASSERT_TRUE(walker->setDestination({10.0f, 0.0f, 0.0f}));
  // At acceleration 20 the walker needs about 0.1 s to reach speed 2, so after one second it is
  // cruising, still far from the goal.
  runSeconds(1.0);
  EXPECT_NEAR(glm::length(walker->velocity()), 2.0f, 0.05f);
  // The straight line is 20 long and the way round the house longer; 21 s at speed 2 covers up to
  // 42.
  runSeconds(20.0);
  EXPECT_FALSE(walker->hasDestination());
  // Arrival clears the destination about one stoppingDistance short of the goal, so the remaining
  // distance is near 1, not 0.
  EXPECT_NEAR(glm::distance(walker->entity().transform().position(), glm::vec3(10.0f, 0.0f, 0.0f)), 1.0f, 0.2f);
}

TEST_F(NavContentTest, ACopyOfALiveAgentGetsACrowdSlotOfItsOwn) {
  Entity& original = *scene().find("Walker");
  ASSERT_TRUE(original.getComponent<NavAgent>()->isOnNavMesh());
  Entity& copy = scene().instantiate(original, {-10.0f, 0.0f, 10.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  NavAgent& a = *original.getComponent<NavAgent>();
  NavAgent& b = *copy.getComponent<NavAgent>();
  EXPECT_FALSE(b.hasDestination());
  // The two goals lie in opposite directions, so agents sharing one slot could not both arrive.
  // Each stops about 1 short, near z -14 and 14, hence the bounds of 13.
  ASSERT_TRUE(a.setDestination({-10.0f, 0.0f, -15.0f}));
  ASSERT_TRUE(b.setDestination({-10.0f, 0.0f, 15.0f}));
  runSeconds(15.0);
  EXPECT_LT(original.transform().position().z, -13.0f);
  EXPECT_GT(copy.transform().position().z, 13.0f);
}

}  // namespace
}  // namespace zd::test
