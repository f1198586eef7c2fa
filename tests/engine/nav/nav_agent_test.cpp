#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tests/engine/nav/nav_fixture.h"

namespace zd::test {
namespace {

using NavAgentTest = NavTest;

glm::vec3 positionOf(NavAgent& a) { return a.entity().transform().position(); }

TEST_F(NavAgentTest, ReachesADestinationBehindABuildingByWalkingAroundIt) {
  NavAgent& agent = addAgent({0.0f, 0.0f, -15.0f});
  ASSERT_TRUE(agent.setDestination({0.0f, 0.0f, 15.0f}));
  bool enteredBuilding = false;
  float sideways = 0.0f;
  for (int i = 0; i < 60 * 20; ++i) {
    runFrames(1);
    enteredBuilding |= insideBuilding(positionOf(agent));
    sideways = std::max(sideways, std::abs(positionOf(agent).x));
  }
  EXPECT_FALSE(enteredBuilding);
  EXPECT_GT(sideways, kHalfBuilding);  // it went round a side
  EXPECT_LT(glm::distance(positionOf(agent), glm::vec3(0.0f, 0.0f, 15.0f)), 0.3f);
  EXPECT_LT(agent.remainingDistance(), 0.3f);
}

TEST_F(NavAgentTest, FacesWhereItWalksAndStopsAtTheStoppingDistance) {
  NavAgent& agent = addAgent({-20.0f, 0.0f, -20.0f});
  agent.stoppingDistance = 2.0f;
  ASSERT_TRUE(agent.setDestination({20.0f, 0.0f, -20.0f}));
  runSeconds(2.0);
  EXPECT_GT(agent.velocity().x, 1.0f);
  EXPECT_GT(agent.entity().transform().forward().x, 0.9f);  // heading +x
  runSeconds(15.0);
  EXPECT_NEAR(positionOf(agent).x, 18.0f, 0.5f);
  EXPECT_FALSE(agent.hasDestination());
  EXPECT_LT(glm::length(agent.velocity()), 0.01f);
}

TEST_F(NavAgentTest, SpeedZeroStopsItWithinACrowdStepAndRestoringTheSpeedResumes) {
  NavAgent& agent = addAgent({-20.0f, 0.0f, 20.0f});
  agent.speed = 4.0f;
  ASSERT_TRUE(agent.setDestination({20.0f, 0.0f, 20.0f}));
  runSeconds(2.0);
  EXPECT_NEAR(glm::length(agent.velocity()), 4.0f, 0.2f);

  agent.speed = 0.0f;
  runSeconds(NavMesh::kStep);  // the drawn position catches up with the crowd's
  const glm::vec3 stopped = positionOf(agent);
  runSeconds(3.0);
  EXPECT_LT(glm::distance(positionOf(agent), stopped), 1e-3f);
  EXPECT_LT(glm::length(agent.velocity()), 1e-3f);
  EXPECT_TRUE(agent.hasDestination());

  agent.speed = 4.0f * 1.8f;  // a later change, as a rampage makes it
  runSeconds(2.0);
  EXPECT_GT(positionOf(agent).x, stopped.x + 5.0f);
  EXPECT_NEAR(glm::length(agent.velocity()), 7.2f, 0.3f);
}

TEST_F(NavAgentTest, AnAgentOffTheMeshIgnoresDestinationsUntilMovedOntoIt) {
  NavAgent& agent = addAgent({100.0f, 0.0f, 100.0f});
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.setDestination({10.0f, 0.0f, 10.0f}));
  runSeconds(1.0);
  EXPECT_EQ(positionOf(agent), glm::vec3(100.0f, 0.0f, 100.0f));
  EXPECT_FALSE(agent.hasDestination());

  // Inside a building counts as off the mesh too.
  agent.entity().transform().setPosition({1.0f, 0.0f, 1.0f});
  EXPECT_FALSE(agent.isOnNavMesh());

  agent.entity().transform().setPosition({10.0f, 0.3f, -10.0f});
  EXPECT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.setDestination({10.0f, 0.0f, 10.0f}));
  runSeconds(10.0);
  EXPECT_LT(glm::distance(positionOf(agent), glm::vec3(10.0f, 0.0f, 10.0f)), 0.3f);
}

// A target followed every frame that does not move: the agent keeps the path it has, walking
// exactly as one asked once, and a point that does move is planned for anew.
TEST_F(NavAgentTest, AskingAgainForTheSameDestinationKeepsThePathAndANewPointReplans) {
  // Posts on the way cut the mesh into many polygons, so that a plan takes more than a quick search.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j) {
      Entity& post = scene().createEntity("Post");
      post.transform().localPosition = {-25.0f + 10.0f * static_cast<float>(i), 2.0f, -25.0f + 4.0f * static_cast<float>(j)};
      post.addComponent<NavObstacle>().size = {1.0f, 4.0f, 1.0f};
    }
  const glm::vec3 start(-28.0f, 0.0f, -28.0f), behind(28.0f, 0.0f, 28.0f);
  const auto walk = [&](bool askEveryFrame) {
    NavAgent& agent = addAgent(start);
    std::vector<glm::vec3> track;
    EXPECT_TRUE(agent.setDestination(behind));
    for (int i = 0; i < 60 * 25; ++i) {
      if (askEveryFrame) {
        EXPECT_TRUE(agent.setDestination(behind));
      }
      runFrames(1);
      track.push_back(positionOf(agent));
    }
    scene().destroy(agent.entity());
    runSeconds(NavMesh::kStep);  // a whole crowd step: the next walk starts where a step begins
    return track;
  };
  const std::vector<glm::vec3> once = walk(false);
  EXPECT_LT(glm::distance(once.back(), behind), 0.3f);
  const std::vector<glm::vec3> asked = walk(true);
  ASSERT_EQ(asked.size(), once.size());
  float apart = 0.0f;  // the walks start at different clock readings: rounding differs a little
  for (std::size_t i = 0; i < once.size(); ++i) apart = std::max(apart, glm::distance(asked[i], once[i]));
  EXPECT_LT(apart, 1e-4f) << "asking every frame walked another way";

  NavAgent& agent = addAgent(start);
  ASSERT_TRUE(agent.setDestination(behind));
  runSeconds(2.0);
  const glm::vec3 aside(-28.0f, 0.0f, 20.0f);
  ASSERT_TRUE(agent.setDestination(aside));
  EXPECT_EQ(agent.destination(), glm::vec3(-28.0f, agent.destination().y, 20.0f));
  runSeconds(20.0);
  EXPECT_LT(glm::distance(positionOf(agent), aside), 0.3f);
}

// The crowd steps at fixed times of the simulated clock: a walk round the building passes the
// same points at the same moments whatever the frames, and between steps the drawn position
// glides, never moving in one frame farther than the top speed allows.
TEST_F(NavAgentTest, TheTrackIsTheSameAtEveryFrameRateAndGlidesBetweenSteps) {
  struct Case {
    const char* name;
    std::vector<float> frames;  // frame deltas, taken in turn
  };
  const Case cases[] = {
      {"20 fps", {1.0f / 20.0f}},
      {"30 fps", {1.0f / 30.0f}},
      {"60 fps", {1.0f / 60.0f}},
      {"144 fps", {1.0f / 144.0f}},
      {"uneven", {0.004f, 0.031f, 0.015f}},
  };
  constexpr double kSampleEvery = 0.5, kSeconds = 12.0;
  constexpr float kSpeed = 3.5f;
  std::vector<glm::vec3> reference;
  for (const Case& c : cases) {
    newField();
    NavAgent& agent = addAgent({0.0f, 0.0f, -15.0f});
    agent.speed = kSpeed;
    agent.stoppingDistance = 1.0f;
    ASSERT_TRUE(agent.setDestination({0.0f, 0.0f, 15.0f}));
    runFrames(1, 0.0f);  // joins the crowd
    std::vector<glm::vec3> track;
    float farthestInAFrame = 0.0f, slack = 0.0f;
    double time = 0.0, nextSample = kSampleEvery;
    for (std::size_t i = 0; time < kSeconds - 1e-6; ++i) {
      const float dt = c.frames[i % c.frames.size()];
      const glm::vec3 before = positionOf(agent);
      runFrames(1, dt);
      time += dt;
      const float moved = glm::distance(before, positionOf(agent));
      farthestInAFrame = std::max(farthestInAFrame, moved);
      slack = std::max(slack, moved - kSpeed * dt * 1.02f);
      if (time >= nextSample - 1e-6) {
        track.push_back(positionOf(agent));
        nextSample += kSampleEvery;
      }
    }
    EXPECT_GT(farthestInAFrame, 0.0f) << c.name;
    EXPECT_LE(slack, 1e-4f) << c.name << ": a jump in one frame";
    EXPECT_FALSE(agent.hasDestination()) << c.name;  // stopped short of it
    EXPECT_LT(glm::distance(track.back(), glm::vec3(0.0f, 0.0f, 15.0f)), agent.stoppingDistance + 0.3f) << c.name;
    if (reference.empty()) {
      reference = track;
      continue;
    }
    ASSERT_EQ(track.size(), reference.size()) << c.name;
    for (std::size_t k = 0; k < track.size(); ++k)
      EXPECT_LT(glm::distance(track[k], reference[k]), 1e-3f) << c.name << " at " << kSampleEvery * (k + 1) << " s";
  }
}

// Agents under a parent (as spawned monsters sit under their director) walk in world space: two
// under a moved, turned and scaled parent follow the tracks, and face the ways, of the same two
// at the root.
TEST_F(NavAgentTest, AgentsUnderAParentWalkTheTracksTheyWalkAtTheRoot) {
  // Far apart, so that neither steers round the other.
  const glm::vec3 starts[] = {{-20.0f, 0.0f, -15.0f}, {20.0f, 0.0f, -15.0f}};
  const glm::vec3 goals[] = {{-12.0f, 0.0f, 20.0f}, {25.0f, 0.0f, 20.0f}};
  const auto walk = [&](bool underParent) {
    newField();
    Entity* parent = nullptr;
    if (underParent) {
      parent = &scene().createEntity("Parent");
      parent->transform().localPosition = {3.0f, 0.0f, -2.0f};
      parent->transform().setLocalEulerAngles({0.0f, 70.0f, 0.0f});
      parent->transform().localScale = glm::vec3(2.0f);
    }
    std::vector<NavAgent*> agents;
    for (const glm::vec3& start : starts) {
      NavAgent& a = addAgent(start);
      if (parent) a.entity().transform().setParent(parent);
      agents.push_back(&a);
    }
    for (std::size_t i = 0; i < agents.size(); ++i) EXPECT_TRUE(agents[i]->setDestination(goals[i]));
    std::vector<glm::vec3> track;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      runFrames(1);
      for (NavAgent* a : agents) {
        track.push_back(positionOf(*a));
        // and the heading on the way (at a stop it turns on the last, tiny velocity)
        if (frame >= 60 && frame < 60 * 6) track.push_back(positionOf(*a) + a->entity().transform().forward());
      }
    }
    for (std::size_t i = 0; i < agents.size(); ++i)
      EXPECT_LT(glm::distance(positionOf(*agents[i]), goals[i]), 0.3f) << (underParent ? "under the parent" : "at the root");
    return track;
  };
  const std::vector<glm::vec3> atRoot = walk(false);
  const std::vector<glm::vec3> underParent = walk(true);
  ASSERT_EQ(atRoot.size(), underParent.size());
  float apart = 0.0f;
  for (std::size_t i = 0; i < atRoot.size(); ++i) apart = std::max(apart, glm::distance(atRoot[i], underParent[i]));
  EXPECT_LT(apart, 0.1f);  // the parent's rounding grows to centimetres; a pose in the wrong space is metres off
}

TEST_F(NavAgentTest, MovingTheTransformByHandWarpsTheAgentAndKeepsItsDestination) {
  NavAgent& agent = addAgent({-20.0f, 0.0f, -20.0f});
  ASSERT_TRUE(agent.setDestination({-20.0f, 0.0f, 20.0f}));
  runSeconds(1.0);
  agent.entity().transform().setPosition({20.0f, 0.0f, -20.0f});
  runFrames(1);
  EXPECT_LT(glm::distance(positionOf(agent), glm::vec3(20.0f, 0.0f, -20.0f)), 0.2f);
  runSeconds(20.0);
  EXPECT_LT(glm::distance(positionOf(agent), glm::vec3(-20.0f, 0.0f, 20.0f)), 0.3f);
}

TEST_F(NavAgentTest, ADestinationOffTheMeshGoesToTheNearestMeshPoint) {
  NavAgent& agent = addAgent({-20.0f, 0.0f, 0.0f});
  ASSERT_TRUE(agent.setDestination({-3.0f, 0.0f, 0.0f}));  // inside the building
  EXPECT_NEAR(agent.destination().x, -kHalfBuilding - 0.5f, 0.3f);
  EXPECT_FALSE(agent.setDestination({0.0f, 0.0f, 200.0f}));  // far from any mesh
  EXPECT_NEAR(agent.destination().x, -kHalfBuilding - 0.5f, 0.3f);
}

TEST_F(NavAgentTest, ADisabledAgentLeavesTheCrowdAndADestroyedOneFreesItsSlot) {
  NavAgent& agent = addAgent({-20.0f, 0.0f, 0.0f});
  ASSERT_TRUE(agent.setDestination({-20.0f, 0.0f, 20.0f}));
  runSeconds(0.5);
  agent.setEnabled(false);
  const glm::vec3 held = positionOf(agent);
  EXPECT_FALSE(agent.isOnNavMesh());
  runSeconds(1.0);
  EXPECT_EQ(positionOf(agent), held);
  agent.setEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasDestination());

  // Slots come back when agents go: far more agents than the capacity, a batch at a time.
  for (int batch = 0; batch < 3; ++batch) {
    std::vector<NavAgent*> many;
    for (int i = 0; i < mesh().capacity() - 1; ++i)
      many.push_back(&addAgent({-25.0f + (i % 50), 0.0f, 10.0f + i / 50}, "Many"));
    runFrames(1);
    for (NavAgent* a : many) EXPECT_TRUE(a->isOnNavMesh());
    for (NavAgent* a : many) scene().destroy(a->entity());
    runFrames(1);
  }
  EXPECT_FALSE(log.contains("crowd is full"));
}

TEST_F(NavAgentTest, HundredWanderingAgentsKeepMovingOnTheMeshForABattle) {
  Random::seed(42);
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    const auto p = mesh().randomPoint();
    ASSERT_TRUE(p);
    agents.push_back(&addAgent(*p, "Wanderer"));
  }
  std::vector<glm::vec3> last(agents.size());
  for (std::size_t i = 0; i < agents.size(); ++i) last[i] = positionOf(*agents[i]);
  constexpr float kDelta = 0.05f;  // coarser frames keep the 360 s short to run
  constexpr int kWindow = 200;     // 10 s between checks
  int idleWindows = 0;
  for (int frame = 0; frame < static_cast<int>(360.0f / kDelta); ++frame) {
    for (NavAgent* a : agents) {
      if (a->remainingDistance() < 0.5f) {
        ASSERT_TRUE(a->setDestination(*mesh().randomPoint()));
      }
    }
    runFrames(1, kDelta);
    if (frame % kWindow != kWindow - 1) continue;
    for (std::size_t i = 0; i < agents.size(); ++i) {
      const glm::vec3 p = positionOf(*agents[i]);
      ASSERT_TRUE(agents[i]->isOnNavMesh()) << i;
      ASSERT_TRUE(mesh().sample(p, 0.3f)) << i << " at " << p.x << "," << p.y << "," << p.z;
      ASSERT_FALSE(insideBuilding(p));
      if (glm::distance(p, last[i]) < 1.0f) ++idleWindows;
      last[i] = p;
    }
  }
  EXPECT_LT(idleWindows, 10);  // of 3600 agent-windows; a jam may hold one for a while
}

}  // namespace
}  // namespace zd::test
