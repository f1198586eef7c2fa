// Trigger enter, stay and exit: who receives them, how often, and when pairs end silently.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class TriggerEventsTest : public PhysicsTest {};

TEST_F(TriggerEventsTest, EnterStayAndExitReachBothSides) {
  makeScene();
  zone();
  Entity& m = mover("mover", {5, 0, 0});
  step();
  EXPECT_THAT(takeLog(), IsEmpty());

  m.transform().setPosition({0.5f, 0, 0});
  step();
  EXPECT_THAT(takeLog(), ElementsAre("zone:enter:mover", "mover:enter:zone"));
  step(2);
  EXPECT_THAT(takeLog(), ElementsAre("zone:stay:mover", "mover:stay:zone", "zone:stay:mover", "mover:stay:zone"));

  m.transform().setPosition({5, 0, 0});
  step(2);
  EXPECT_THAT(takeLog(), ElementsAre("zone:exit:mover", "mover:exit:zone"));
}

TEST_F(TriggerEventsTest, EveryOverlappingColliderGetsItsOwnStayEachStep) {
  makeScene();
  zone();
  Entity& monster = thing("monster", {0, 0, 0});
  body(monster, true);
  for (const char* part : {"head", "arm", "leg"}) box(thing(part, {0.2f, 0, 0}, &monster), glm::vec3(0.3f));
  step();
  EXPECT_EQ(count("zone:enter:head") + count("zone:enter:arm") + count("zone:enter:leg"), 3u);
  takeLog();
  step(4);
  // Three stays per step on the zone, one per collider inside; each part hears of the zone.
  EXPECT_EQ(count("zone:stay:head"), 4u);
  EXPECT_EQ(count("zone:stay:arm"), 4u);
  EXPECT_EQ(count("zone:stay:leg"), 4u);
  EXPECT_EQ(count("head:stay:zone"), 4u);
  EXPECT_EQ(count("monster:stay:zone"), 0u);  // the body's own entity owns none of them
  EXPECT_EQ(contactLog().size(), 24u);
}

TEST_F(TriggerEventsTest, TwoTriggersOfDifferentBodiesReport) {
  makeScene();
  Entity& a = thing("a");
  body(a, true);
  sphere(a, 1.0f, true);
  Entity& b = thing("b", {1.5f, 0, 0});
  body(b, false).useGravity = false;
  sphere(b, 1.0f, true);
  step();
  EXPECT_THAT(takeLog(), ElementsAre("a:enter:b", "b:enter:a"));
}

// Which owner each of two overlapping colliders has.
enum class Owner { None, BodyOne, BodyTwo, DynamicOne };
struct OwnershipCase {
  const char* name;
  Owner first, second;
  bool reports;
};

class OwnershipTest : public PhysicsTest, public ::testing::WithParamInterface<OwnershipCase> {};

TEST_P(OwnershipTest, OnlyPairsOfDifferentBodiesOrABodyAndAStaticColliderReport) {
  const OwnershipCase& c = GetParam();
  makeScene();
  Entity& root = thing("root");
  Entity& one = thing("one", {}, &root);
  Entity& two = thing("two", {}, &root);
  // Bodies sit on `root` (shared by both children) or on `two` alone.
  auto own = [&](Entity& e, Owner o) {
    if (o == Owner::BodyOne || o == Owner::DynamicOne) {
      if (!root.getComponent<Rigidbody>()) body(root, o == Owner::BodyOne).useGravity = false;
    } else if (o == Owner::BodyTwo) {
      body(e, true);
    }
  };
  own(one, c.first);
  own(two, c.second);
  box(one, glm::vec3(1.0f), true);
  box(two);
  step(2);
  if (c.reports) {
    EXPECT_EQ(count("one:enter:two"), 1u);
    EXPECT_EQ(count("two:stay:one"), 1u);
  } else {
    EXPECT_THAT(contactLog(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, OwnershipTest,
                         ::testing::Values(OwnershipCase{"BothStatic", Owner::None, Owner::None, false},
                                           OwnershipCase{"SameKinematicBody", Owner::BodyOne, Owner::BodyOne, false},
                                           OwnershipCase{"SameDynamicBody", Owner::DynamicOne, Owner::DynamicOne,
                                                         false},
                                           OwnershipCase{"StaticAndBody", Owner::None, Owner::BodyTwo, true},
                                           OwnershipCase{"TwoBodies", Owner::BodyOne, Owner::BodyTwo, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// How a standing collider stops taking part.
struct EndingCase {
  const char* name;
  void (*end)(Entity& mover);
};

class EndingTest : public PhysicsTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, EndsThePairWithoutExit) {
  makeScene();
  zone();
  Entity& m = mover("mover", {0, 0, 0});
  step(3);
  takeLog();
  GetParam().end(m);
  step(3);
  EXPECT_THAT(takeLog(), IsEmpty());
  EXPECT_EQ(scene().system<PhysicsWorld>().touchingPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest,
                         ::testing::Values(EndingCase{"Destroyed", [](Entity& m) { m.scene().destroy(m); }},
                                           EndingCase{
                                               "ColliderDisabled",
                                               [](Entity& m) { m.getComponent<BoxCollider>()->setEnabled(false); }},
                                           EndingCase{"EntityDeactivated", [](Entity& m) { m.setActive(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEventsTest, ATriggerSwitchedOnAroundAStandingColliderReportsEnterAtTheNextStep) {
  makeScene();
  auto& volume = *zone().getComponent<BoxCollider>();
  volume.setEnabled(false);
  mover("mover", {0.3f, 0, 0});
  step(3);
  EXPECT_THAT(takeLog(), IsEmpty());
  volume.setEnabled(true);
  step();
  EXPECT_THAT(takeLog(), UnorderedElementsAre("zone:enter:mover", "mover:enter:zone"));
}

TEST_F(TriggerEventsTest, AReenabledColliderEntersAgainWithoutAnExitBetween) {
  makeScene();
  zone();
  Entity& m = mover("mover", {0, 0, 0});
  step(2);
  auto& c = *m.getComponent<BoxCollider>();
  c.setEnabled(false);
  step();
  c.setEnabled(true);
  takeLog();
  step();
  EXPECT_THAT(takeLog(), UnorderedElementsAre("zone:enter:mover", "mover:enter:zone"));
}

// Destroys the whole object of a collider that enters.
class Killer : public Component {
 public:
  void onTriggerEnter(Collider& other) override { scene().destroy(*other.entity().transform().root()); }
};

TEST_F(TriggerEventsTest, EventsRaisedAfterAHandlerDestroysAnEntityNeverReachIt) {
  makeScene();
  TypeRegistry::instance().component<Killer>("Killer");
  Entity& z = zone();
  z.addComponent<Killer>();
  // Both colliders start outside the zone; a second collider makes a second pair.
  Entity& victim = mover("victim", {5, 0, 0});
  sphere(thing("victimPart", {5, 0, 0}, &victim), 0.4f);
  step();
  ASSERT_THAT(contactLog(), IsEmpty());
  const Ref<Entity> alive = &victim;  // turns unset once the victim is gone
  victim.transform().setPosition({0, 0, 0});
  step(3);
  // The zone hears of the first of the two pairs only; the victim and its part hear nothing.
  ASSERT_EQ(contactLog().size(), 1u);
  EXPECT_THAT(contactLog()[0], ::testing::StartsWith("zone:enter:victim"));
  EXPECT_FALSE(alive);
}

TEST_F(TriggerEventsTest, OnlyActiveAndEnabledComponentsReceiveEvents) {
  makeScene();
  zone().getComponent<ContactRecorder>()->setEnabled(false);
  mover("mover", {0, 0, 0});
  step(2);
  EXPECT_THAT(takeLog(), ElementsAre("mover:enter:zone", "mover:stay:zone"));
}

TEST_F(TriggerEventsTest, AMovedStaticTriggerFindsWhatStandsAtItsNewPlace) {
  makeScene();
  Entity& z = zone();
  z.transform().setPosition({10, 0, 0});
  mover("mover", {0, 0, 0});
  step(2);
  EXPECT_THAT(takeLog(), IsEmpty());
  z.transform().setPosition({0.5f, 0, 0});
  step();
  EXPECT_THAT(takeLog(), ElementsAre("zone:enter:mover", "mover:enter:zone"));
}

TEST_F(TriggerEventsTest, AResizedTriggerKeepsItsPairsAndReachesFurther) {
  makeScene();
  auto& volume = *zone().getComponent<BoxCollider>();
  mover("near", {0, 0, 0});
  mover("far", {6, 0, 0});
  step();
  takeLog();
  volume.size = glm::vec3(15.0f);
  step();
  EXPECT_THAT(takeLog(), UnorderedElementsAre("zone:stay:near", "near:stay:zone", "zone:enter:far", "far:enter:zone"));
}

// Two static colliders standing in each other never report; a body that comes to one of them
// without either moving (added to it, or above it by a new parent) makes them a reported pair
// from the next step, and taking the body away again leaves the pair.
enum class Coming { OwnBody, NewParentWithABody };

class ComingBodyTest : public PhysicsTest, public ::testing::WithParamInterface<Coming> {};

TEST_P(ComingBodyTest, ABodyComingToAStandingColliderMakesItsPairReport) {
  makeScene();
  zone();
  Entity& standing = thing("standing");
  box(standing);
  step(2);
  EXPECT_THAT(takeLog(), IsEmpty());
  Rigidbody* rb = nullptr;
  if (GetParam() == Coming::OwnBody) {
    rb = &body(standing, true);
  } else {
    Entity& carrier = thing("carrier", {3, 0, 0});
    rb = &body(carrier, true);
    standing.transform().setParent(&carrier);
  }
  step();
  EXPECT_THAT(takeLog(), UnorderedElementsAre("zone:enter:standing", "standing:enter:zone"));
  rb->setEnabled(false);  // two static colliders again: the pair is left
  step();
  EXPECT_THAT(takeLog(), UnorderedElementsAre("zone:exit:standing", "standing:exit:zone"));
}

INSTANTIATE_TEST_SUITE_P(Bodies, ComingBodyTest, ::testing::Values(Coming::OwnBody, Coming::NewParentWithABody),
                         [](const auto& info) {
                           return std::string(info.param == Coming::OwnBody ? "OwnBody" : "NewParentWithABody");
                         });

}  // namespace
}  // namespace zd::test
