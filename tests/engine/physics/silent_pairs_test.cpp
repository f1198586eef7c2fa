// Solid pairs that cannot push anything and that nobody hears are never generated; pairs with a
// dynamic body, a trigger or a collision listener still are.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

using ::testing::ElementsAre;

// Hears triggers only: not a collision listener.
class TriggerOnlyListener : public Component {
 public:
  // Overrides the trigger callback alone, which puts this listener between an entity with no
  // listener and one with a ContactRecorder.
  void onTriggerEnter(Collider&) override { contactLog().push_back(entity().name + ":enter"); }
};

// Static and StaticTrigger get a collider but no Rigidbody in make(); Kinematic and Dynamic get
// both.
enum class Kind { Static, Kinematic, Dynamic, StaticTrigger };
enum class Ear { None, TriggersOnly, Collisions };

struct SilentCase {
  const char* name;
  Kind first;
  Ear firstEar;
  Kind second;
  Ear secondEar;
  // Expected touchingPairCount() after one step; the scene holds two colliders, so it is 0 or 1.
  std::size_t pairs;
};

class SilentPairsTest : public PhysicsTest, public ::testing::WithParamInterface<SilentCase> {
 protected:
  SilentPairsTest() { TypeRegistry::instance().component<TriggerOnlyListener>("TriggerOnlyListener"); }

  Entity& make(const std::string& name, Kind kind, Ear ear, glm::vec3 at) {
    Entity& e = scene().createEntity(name);
    e.transform().setPosition(at);
    if (ear == Ear::TriggersOnly) e.addComponent<TriggerOnlyListener>();
    if (ear == Ear::Collisions) e.addComponent<ContactRecorder>();
    if (kind == Kind::Kinematic) body(e, true);
    // Gravity is off so that a dynamic box does not fall away from the place the test gave it.
    if (kind == Kind::Dynamic) body(e, false).useGravity = false;
    box(e, glm::vec3(1.0f), kind == Kind::StaticTrigger);
    return e;
  }
};

TEST_P(SilentPairsTest, APairExistsOnlyWhereItCanPushOrBeHeard) {
  const SilentCase& c = GetParam();
  makeScene();
  make("first", c.first, c.firstEar, {0, 0, 0});
  // Boxes of edge 1 with centres 0.5 apart: the first spans x from -0.5 to 0.5, the second from 0
  // to 1. They overlap by 0.5, so a count of 0 cannot come from distance.
  make("second", c.second, c.secondEar, {0.5f, 0, 0});
  step();
  EXPECT_EQ(scene().system<PhysicsWorld>().touchingPairCount(), c.pairs);
}

// The first three cases expect 0 because neither side is dynamic, a trigger or a collision
// listener. Each later case adds just one such reason, on one side, and expects 1. The last has no
// listener at all, as a trigger pair is kept even when unheard.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SilentPairsTest,
    ::testing::Values(SilentCase{"StaticAndKinematicUnheard", Kind::Static, Ear::None, Kind::Kinematic, Ear::None, 0},
                      SilentCase{"KinematicAndKinematicUnheard", Kind::Kinematic, Ear::None, Kind::Kinematic,
                                 Ear::None, 0},
                      SilentCase{"TriggerListenersDoNotCount", Kind::Static, Ear::TriggersOnly, Kind::Kinematic,
                                 Ear::TriggersOnly, 0},
                      SilentCase{"StaticSideHears", Kind::Static, Ear::Collisions, Kind::Kinematic, Ear::None, 1},
                      SilentCase{"KinematicSideHears", Kind::Kinematic, Ear::None, Kind::Kinematic, Ear::Collisions,
                                 1},
                      SilentCase{"DynamicBodyIsPushed", Kind::Static, Ear::None, Kind::Dynamic, Ear::None, 1},
                      SilentCase{"TriggerPairsStay", Kind::StaticTrigger, Ear::None, Kind::Kinematic, Ear::None, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SilentPairsTest, AListenerAddedToAStandingPairHearsItAtTheNextStep) {
  makeScene();
  make("wall", Kind::Static, Ear::None, {0, 0, 0});
  Entity& m = make("mover", Kind::Kinematic, Ear::None, {0.5f, 0, 0});
  step(2);
  EXPECT_EQ(scene().system<PhysicsWorld>().touchingPairCount(), 0u);

  // Neither box moves from here on, so the pair can arise only from the new listener. The wall has
  // no recorder, which is why the log holds the mover's entry alone.
  m.addComponent<ContactRecorder>();
  step();
  EXPECT_THAT(takeLog(), ElementsAre("mover:collide:wall"));
  step();
  EXPECT_EQ(scene().system<PhysicsWorld>().touchingPairCount(), 1u);
}

}  // namespace
}  // namespace zd::test
