// Delayed calls by name, timed destruction and weak references.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::ElementsAre;

// Schedules from inside a delayed call: the new call must wait for the next phase.
class Chain : public Recorder {
 public:
  void First() {
    note("first-call");
    // The zero delay makes this call due at once, which is what would let it run in the same phase
    // if the phase also took calls added while it runs.
    schedule("Second", 0.0f);
  }
  void Second() { note("second-call"); }
};

class DelayedCallTest : public SceneTest {
 protected:
  // Chain's methods are registered by name because schedule() looks them up that way; a name that
  // is not registered makes it throw.
  DelayedCallTest() {
    registerRecorders();
    TypeRegistry::instance().component<Chain>("Chain").method("First", &Chain::First).method("Second", &Chain::Second);
    newScene();
    hookLog().clear();
  }
  // Entity and label share one name, so log entries can be searched by the entity's name.
  Recorder& recorder(const std::string& name, Entity* parent = nullptr) {
    return addRecorder(scene().createEntity(name, parent), name);
  }
  int count(const std::string& entry) { return static_cast<int>(std::count(hookLog().begin(), hookLog().end(), entry)); }
};

TEST_F(DelayedCallTest, ZeroDelayCallScheduledInsideACallWaitsForTheNextFrame) {
  auto& c = scene().createEntity("c").addComponent<Chain>();
  c.label = "c";
  // Uses up the create, enable and first-frame hooks, leaving only the recurring ones for the
  // lists below.
  runFrames(1, 0.02f);
  hookLog().clear();
  c.schedule("First", 0.0f);
  runFrames(1, 0.02f);
  // A frame of 0.02 s holds one fixed step, and delayed calls come after the frame hooks.
  EXPECT_THAT(hookLog(), ElementsAre("c.fixed", "c.frame", "c.first-call"));
  hookLog().clear();
  runFrames(1, 0.02f);
  EXPECT_THAT(hookLog(), ElementsAre("c.fixed", "c.frame", "c.second-call"));
}

TEST_F(DelayedCallTest, CallsTakeTheirArgument) {
  Recorder& r = recorder("r");
  r.schedule("Count", 0.5f, 5);
  // The call is due at 0.5 s: not yet at 0.4 s, done by 0.6 s.
  runSeconds(0.4);
  EXPECT_EQ(r.counter, 0);
  runSeconds(0.2);
  EXPECT_EQ(r.counter, 5);
  // Count needs an integer and gets none. call() reports this with false and a log line, whereas
  // scheduling an unknown name throws.
  EXPECT_FALSE(r.call("Count"));  // wrong argument kind
  EXPECT_TRUE(log.contains("wrong kind"));
}

// Only code schedules, by its own names: a name the type never registered fails at once, on the
// first run of that code, instead of a log line when the call falls due.
TEST_F(DelayedCallTest, SchedulingAMethodTheTypeLacksIsAProgrammingError) {
  Recorder& r = recorder("r");
  EXPECT_THROW(r.schedule("Cuont", 0.5f, 5), std::logic_error);
  EXPECT_THROW(r.scheduleRepeating("Cuont", 0.0f, 1.0f), std::logic_error);
  // The throw must leave nothing queued under the bad name.
  EXPECT_FALSE(r.isScheduled("Cuont"));
}

TEST_F(DelayedCallTest, RepeatingCallRepeatsUntilItsEntityIsDestroyed) {
  Recorder& r = recorder("r");
  r.scheduleRepeating("Ping", 1.0f, 0.5f);
  // The extra 0.01 s keeps the call due at 3.0 from depending on how the frame times add up.
  runSeconds(3.01);  // due at 1.0, 1.5, 2.0, 2.5, 3.0
  EXPECT_EQ(count("r.ping"), 5);
  scene().destroy(r.entity());
  runSeconds(2.0);
  EXPECT_EQ(count("r.ping"), 5);
}

TEST_F(DelayedCallTest, CancelStopsPendingCallsOfOneMethodOrAll) {
  Recorder& r = recorder("r");
  r.scheduleRepeating("Ping", 0.1f, 0.1f);
  r.schedule("Count", 0.1f, 1);
  // Stops short of 0.1 s, so both calls are still pending when one is cancelled.
  runSeconds(0.05);
  r.cancelScheduled("Ping");
  EXPECT_FALSE(r.isScheduled("Ping"));
  EXPECT_TRUE(r.isScheduled("Count"));
  runSeconds(0.5);
  EXPECT_EQ(count("r.ping"), 0);
  EXPECT_EQ(r.counter, 1);
  r.scheduleRepeating("Ping", 0.1f, 0.1f);
  // Without a name, every pending call of this component is dropped.
  r.cancelScheduled();
  runSeconds(0.5);
  EXPECT_EQ(count("r.ping"), 0);
}

TEST_F(DelayedCallTest, DelayedDestructionHappensAtThatSimulatedTimeWithChildren) {
  Recorder& parent = recorder("parent");
  Recorder& child = recorder("child", &parent.entity());
  Ref<Entity> parentRef(&parent.entity());
  Ref<Recorder> childRef(&child);
  // Only the parent is given a time; the child has to go with it. The checks fall at 0.95 s and
  // about 1.05 s, either side of the 1.0 s delay.
  scene().destroy(parent.entity(), 1.0f);
  runSeconds(0.95);
  EXPECT_TRUE(parentRef);
  EXPECT_EQ(count("parent.destroy"), 0);
  runSeconds(0.1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(count("parent.destroy"), 1);
  EXPECT_EQ(count("child.destroy"), 1);
}

TEST_F(DelayedCallTest, DestroyingTwiceRunsOnDestroyOnce) {
  Recorder& a = recorder("a");
  Recorder& b = recorder("b", &a.entity());
  // The child is marked by itself and again through its parent, and the parent also gets a timed
  // destruction that would fall due at 0.5 s. The run of 1.0 s goes past that, so a second
  // onDestroy would be counted.
  scene().destroy(b.entity());
  scene().destroy(a.entity());
  scene().destroy(a.entity(), 0.5f);
  runSeconds(1.0);
  EXPECT_EQ(count("a.destroy"), 1);
  EXPECT_EQ(count("b.destroy"), 1);
  EXPECT_EQ(scene().entityCount(), 0u);
}

TEST_F(DelayedCallTest, EntityMarkedForDestructionGetsNoFurtherCalls) {
  Recorder& a = recorder("a");
  runFrames(1);
  // Due in the coming frame, so its absence from the log shows that marking the entity drops the
  // call as well as the frame hooks.
  a.schedule("Ping", 0.0f);
  scene().destroy(a.entity());
  EXPECT_TRUE(a.entity().isDestroying());
  // Lookup by name stops finding the entity at once, although it is destroyed only at the end of
  // the frame.
  EXPECT_EQ(scene().find("a"), nullptr);
  hookLog().clear();
  runFrames(1);
  EXPECT_THAT(hookLog(), ElementsAre("a.disable", "a.destroy"));
}

TEST_F(DelayedCallTest, RefTestsFalseOnceItsTargetIsDestroyed) {
  Recorder& a = recorder("a");
  Ref<Entity> entityRef(&a.entity());
  Ref<Recorder> componentRef(&a);
  Ref<Recorder> copy = componentRef;
  EXPECT_TRUE(entityRef);
  EXPECT_EQ(copy.get(), &a);
  scene().destroy(a.entity());
  EXPECT_TRUE(entityRef);  // destruction is deferred to the end of the frame
  runFrames(1);
  EXPECT_FALSE(entityRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(copy);
  EXPECT_EQ(copy.get(), nullptr);
}

}  // namespace
}  // namespace zd::test
