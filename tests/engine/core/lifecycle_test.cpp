// The order of hooks within a frame, first-frame order, disabled components and pause.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::ElementsAre;

// On its first frame it schedules a call with delay 0.
class Sequencer : public Recorder {
 public:
  void onFrame() override {
    Recorder::onFrame();
    // The flag limits this to the first frame; otherwise a ping would follow every frame.
    if (!done) {
      done = true;
      schedule("Ping", 0.0f);
    }
  }
  bool done = false;
};

class LifecycleTest : public SceneTest {
 protected:
  // registerRecorders() has to come before Sequencer is registered, because components of equal
  // order run grouped by type in registration order.
  LifecycleTest() {
    registerRecorders();
    TypeRegistry::instance().component<Sequencer>("Sequencer").method("Ping", &Recorder::Ping);
    hookLog().clear();
  }
  // Builds the scene first and starts it afterwards, as a loaded scene starts.
  template <typename Build>
  Scene& startScene(Build&& build) {
    // Nothing added in build gets a hook until adopt() takes the scene over. An entity deactivated
    // inside build therefore has components that were never created, which several tests below
    // depend on.
    auto s = std::make_unique<Scene>("test", &runtime.scenes());
    build(*s);
    return runtime.scenes().adopt(std::move(s));
  }
  template <typename T>
  static T& add(Entity& e, const std::string& label) {
    auto& r = e.addComponent<T>();
    r.label = label;
    return r;
  }
};

TEST_F(LifecycleTest, OneFrameRunsItsPhasesInOrder) {
  Entity* a = nullptr;
  startScene([&](Scene& s) { add<Sequencer>(*(a = &s.createEntity("a")), "a"); });
  // The fixed step is 0.02 s, so a frame of that length runs exactly one.
  runFrames(1, 0.02f);
  EXPECT_THAT(hookLog(), ElementsAre("a.create", "a.enable", "a.first", "a.fixed", "a.frame", "a.ping"));
  hookLog().clear();
  scene().destroy(*a);
  runFrames(1, 0.02f);
  // The marked entity gets no fixed or frame hook in its last frame, only the two closing ones.
  EXPECT_THAT(hookLog(), ElementsAre("a.disable", "a.destroy"));
}

TEST_F(LifecycleTest, FirstFramesFollowExecutionOrderNotCreationOrder) {
  startScene([](Scene& s) {
    add<Recorder>(s.createEntity("late"), "late");
    add<EarlyRecorder>(s.createEntity("early"), "early");
  });
  hookLog().clear();
  runFrames(1);
  // Every first-frame hook runs before any frame hook, so early.frame does not directly follow
  // early.first. There are no fixed entries because the default frame is shorter than a fixed
  // step.
  EXPECT_THAT(hookLog(), ElementsAre("early.first", "late.first", "early.frame", "late.frame"));
}

TEST_F(LifecycleTest, FrameCallsOfOneOrderRunGroupedByTypeInTheOrderAdded) {
  Entity* x = nullptr;
  startScene([&](Scene& s) {
    x = &s.createEntity("x");
    // Added as x1, x2, y1, y2 but run as x1, y1, x2, y2: the type decides before the entity does.
    add<Recorder>(*x, "x1");
    add<Sequencer>(*x, "x2");
    Entity& y = s.createEntity("y");
    add<Recorder>(y, "y1");
    add<Sequencer>(y, "y2");
    add<EarlyRecorder>(s.createEntity("e"), "e");
  });
  runFrames(1);
  hookLog().clear();
  runFrames(1);
  // Recorder was registered before Sequencer; EarlyRecorder's order is earlier.
  EXPECT_THAT(hookLog(), ElementsAre("e.fixed", "x1.fixed", "y1.fixed", "x2.fixed", "y2.fixed",  //
                                     "e.frame", "x1.frame", "y1.frame", "x2.frame", "y2.frame"));
  // z sits on x but was added after y1, so it runs after y1 rather than beside x1.
  add<Recorder>(*x, "z");
  // Lets z have its first frame before the log is cleared.
  runFrames(1);
  hookLog().clear();
  runFrames(1);
  EXPECT_THAT(hookLog(), ElementsAre("e.fixed", "x1.fixed", "y1.fixed", "z.fixed", "x2.fixed", "y2.fixed",  //
                                     "e.frame", "x1.frame", "y1.frame", "z.frame", "x2.frame", "y2.frame"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndKeepsItsFields) {
  Recorder* r = nullptr;
  startScene([&](Scene& s) { r = &add<Recorder>(s.createEntity("a"), "a"); });
  r->counter = 7;
  // The scene has started but no frame has run, so the component is created and enabled while its
  // first frame is still to come. That is why enabling it later gives "a.enable" and "a.first" but
  // no second "a.create".
  r->setEnabled(false);
  hookLog().clear();
  runFrames(3, 0.02f);
  EXPECT_THAT(hookLog(), ElementsAre());
  EXPECT_EQ(r->counter, 7);
  r->setEnabled(true);
  runFrames(1, 0.02f);
  EXPECT_THAT(hookLog(), ElementsAre("a.enable", "a.first", "a.fixed", "a.frame"));
}

TEST_F(LifecycleTest, InactiveEntityDefersCreationUntilActivated) {
  Entity* e = nullptr;
  startScene([&](Scene& s) {
    e = &s.createEntity("a");
    add<Recorder>(*e, "a");
    e->setActive(false);
  });
  runFrames(2);
  // Not even onCreate runs while the entity is inactive.
  EXPECT_THAT(hookLog(), ElementsAre());
  e->setActive(true);
  runFrames(1, 0.02f);
  EXPECT_THAT(hookLog(), ElementsAre("a.create", "a.enable", "a.first", "a.fixed", "a.frame"));
}

// Components that waited frames for their start (an inactive entity, a disabled component) start
// on the frame they can, in execution order with those created since, after those of their order.
TEST_F(LifecycleTest, ComponentsThatWaitedStartWithNewOnesInExecutionOrder) {
  Entity* hidden = nullptr;
  Recorder* off = nullptr;
  startScene([&](Scene& s) {
    hidden = &s.createEntity("hidden");
    add<Recorder>(*hidden, "hidden");
    hidden->setActive(false);
    // Created after hidden, but its order of -100 puts it ahead of the plain recorders.
    off = &add<EarlyRecorder>(s.createEntity("off"), "off");
    off->setEnabled(false);
  });
  runFrames(3);
  hookLog().clear();
  // Added to the running scene before hidden is activated, yet hidden.first still comes before
  // new.first, since hidden was added to the scene earlier.
  add<Recorder>(scene().createEntity("new"), "new");
  hidden->setActive(true);
  off->setEnabled(true);
  runFrames(1);
  std::vector<std::string> firsts;
  for (const std::string& line : hookLog())
    if (line.ends_with(".first")) firsts.push_back(line);
  EXPECT_THAT(firsts, ElementsAre("off.first", "hidden.first", "new.first"));
  hookLog().clear();
  // Two further frames would show a component that was left on the waiting list and started twice.
  runFrames(2);
  EXPECT_THAT(hookLog(), ::testing::Not(::testing::Contains(::testing::EndsWith(".first"))));
}

TEST_F(LifecycleTest, DisabledComponentStillRunsItsDelayedCalls) {
  Recorder* r = nullptr;
  startScene([&](Scene& s) { r = &add<Recorder>(s.createEntity("a"), "a"); });
  // Scheduled before the component is disabled: disabling stops the frame hooks but leaves the
  // queue alone.
  r->schedule("Ping", 0.1f);
  r->setEnabled(false);
  hookLog().clear();
  runSeconds(0.2);
  EXPECT_THAT(hookLog(), ElementsAre("a.ping"));
}

TEST_F(LifecycleTest, PauseReachesEveryCreatedComponentEvenDisabled) {
  startScene([](Scene& s) {
    add<Recorder>(s.createEntity("a"), "a");
    // Being disabled does not prevent creation, only an inactive entity does, so b still has state
    // to save and gets the pause hooks.
    add<Recorder>(s.createEntity("b"), "b").setEnabled(false);
    Entity& c = s.createEntity("c");
    add<Recorder>(c, "c");
    c.setActive(false);
  });
  hookLog().clear();
  runtime.pause(true);
  runtime.pause(false);
  // c was never created (its entity never became active): it has nothing to save.
  EXPECT_THAT(hookLog(), ElementsAre("a.pause", "b.pause", "a.resume", "b.resume"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  Recorder* r = nullptr;
  startScene([&](Scene& s) { r = &add<Recorder>(s.createEntity("a"), "a"); });
  (void)r;
  hookLog().clear();
  // One second of 0.02 s steps gives 50. At scale 0.5 only 0.5 s of simulated time passes, giving
  // 25, and at scale 0 none does.
  runSeconds(1.0);
  EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "a.fixed"), 50);
  hookLog().clear();
  Time::setScale(0.5f);
  runSeconds(1.0);
  EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "a.fixed"), 25);
  Time::setScale(0.0f);
  hookLog().clear();
  runSeconds(1.0);
  EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "a.fixed"), 0);
  // The scale is static and would otherwise carry over into later tests.
  Time::setScale(1.0f);
}

// On its fixed step it removes itself from its entity, as a task that has done its work does.
class SelfRemover : public Recorder {
 public:
  void onFixedStep() override {
    Recorder::onFixedStep();
    // Called in the middle of the fixed-step pass, so the component has to stay in memory until
    // that pass is over.
    scene().destroy(*this);
  }
};

TEST_F(LifecycleTest, ARemovedComponentGoesWithItsDelayedCallsAndTheEntityStays) {
  Entity* e = nullptr;
  Recorder* keeper = nullptr;
  SelfRemover* remover = nullptr;
  startScene([&](Scene& s) {
    TypeRegistry::instance().component<SelfRemover>("SelfRemover").method("Ping", &Recorder::Ping);
    e = &s.createEntity("a");
    keeper = &add<Recorder>(*e, "keeper");
    remover = &add<SelfRemover>(*e, "task");
  });
  runFrames(1, 0.0f);  // first frames, no fixed step yet
  // With no first delay and a period of 0.01 s this would be due in the next frame, so a missing
  // "task.ping" means the call was dropped.
  remover->scheduleRepeating("Ping", 0.0f, 0.01f);
  Ref<Component> removed(remover);
  hookLog().clear();
  runFrames(1, 0.02f);
  // Removal has two stages. onDisable runs at once inside the fixed step, which also costs the
  // component its frame hook, and onDestroy waits until the end of the frame. The other component
  // on the entity carries on between them.
  EXPECT_THAT(hookLog(), ElementsAre("keeper.fixed", "task.fixed", "task.disable", "keeper.frame", "task.destroy"));
  EXPECT_FALSE(removed);
  EXPECT_EQ(e->components().size(), 1u);
  EXPECT_EQ(e->getComponent<SelfRemover>(), nullptr);
  hookLog().clear();
  // At a 0.01 s period a surviving repeat would show up here as a "task." entry.
  runFrames(3, 0.02f);
  EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "keeper.frame"), 3);
  EXPECT_EQ(std::count_if(hookLog().begin(), hookLog().end(), [](const std::string& l) { return l.starts_with("task."); }), 0);
  (void)keeper;
}

TEST_F(LifecycleTest, RemovingAComponentTwiceOrWithItsEntityDestroysItOnce) {
  struct Case {
    const char* what;
    bool alsoDestroyEntity;
  };
  for (const Case c : {Case{"twice", false}, Case{"with its entity", true}}) {
    Entity* e = nullptr;
    Recorder* r = nullptr;
    // Each case starts a new scene in place of the last one; the log is cleared afterwards so that
    // the old scene's closing hooks are not counted.
    startScene([&](Scene& s) { r = &add<Recorder>(*(e = &s.createEntity("a")), "a"); });
    runFrames(1, 0.0f);
    hookLog().clear();
    scene().destroy(*r);
    scene().destroy(*r);
    // Neither enabling nor scheduling may revive a component marked for removal, so no "a.enable"
    // or "a.ping" appears below.
    r->setEnabled(true);  // no way back
    r->schedule("Ping", 0.0f);
    if (c.alsoDestroyEntity) scene().destroy(*e);
    // The second frame would expose a destruction that was queued twice.
    runFrames(2, 0.02f);
    EXPECT_THAT(hookLog(), ElementsAre("a.disable", "a.destroy")) << c.what;
  }
}

// Runs first in every frame pass and applies `change` once, to components later in the pass.
class Switcher : public Component {
 public:
  // Static, so a test can set it without holding the component.
  static inline std::function<void()> change;
  void onFrame() override {
    // The exchange empties `change` before the call, so the change is applied in one pass only and
    // not repeated in later frames.
    if (change) std::exchange(change, nullptr)();
  }
};

TEST_F(LifecycleTest, AChangeMadeEarlierInAFramePassDecidesWhetherALaterComponentRunsInIt) {
  // -200 is earlier than both recorder types, so the change is made before r has its turn.
  TypeRegistry::instance().component<Switcher>("Switcher").order(-200);
  struct Case {
    const char* what;
    std::function<void(Scene&, Entity& parent, Entity& child, Recorder& r)> prepare;  // before the frame
    std::function<void(Scene&, Entity& parent, Entity& child, Recorder& r)> change;   // in the pass
    bool runs;
  };
  // What counts is the state when r's turn comes. Something switched off earlier in the pass is
  // skipped, something switched on again runs in that same pass, and switching off and on in
  // between makes no difference.
  const std::vector<Case> cases = {
      {"disabled", {}, [](Scene&, Entity&, Entity&, Recorder& r) { r.setEnabled(false); }, false},
      {"its entity deactivated", {}, [](Scene&, Entity&, Entity& c, Recorder&) { c.setActive(false); }, false},
      {"its parent deactivated", {}, [](Scene&, Entity& p, Entity&, Recorder&) { p.setActive(false); }, false},
      {"its entity destroyed", {}, [](Scene& s, Entity&, Entity& c, Recorder&) { s.destroy(c); }, false},
      {"its parent destroyed", {}, [](Scene& s, Entity& p, Entity&, Recorder&) { s.destroy(p); }, false},
      {"removed", {}, [](Scene& s, Entity&, Entity&, Recorder& r) { s.destroy(r); }, false},
      {"enabled again", [](Scene&, Entity&, Entity&, Recorder& r) { r.setEnabled(false); },
       [](Scene&, Entity&, Entity&, Recorder& r) { r.setEnabled(true); }, true},
      {"its parent activated again", [](Scene&, Entity& p, Entity&, Recorder&) { p.setActive(false); },
       [](Scene&, Entity& p, Entity&, Recorder&) { p.setActive(true); }, true},
      {"its entity deactivated and activated", {},
       [](Scene&, Entity&, Entity& c, Recorder&) {
         c.setActive(false);
         c.setActive(true);
       },
       true},
  };
  for (const Case& c : cases) {
    Entity* parent = nullptr;
    Entity* child = nullptr;
    Recorder* r = nullptr;
    startScene([&](Scene& s) {
      s.createEntity("switch").addComponent<Switcher>();
      parent = &s.createEntity("parent");
      child = &s.createEntity("child", parent);
      r = &add<Recorder>(*child, "r");
    });
    runFrames(1, 0.0f);  // everything started
    // Runs before the log is cleared and outside the pass, so r enters the tested frame already
    // switched off.
    if (c.prepare) c.prepare(scene(), *parent, *child, *r);
    // The lambda holds references to this iteration's locals, so it has to be used up by the frame
    // run below, before the iteration ends.
    Switcher::change = [&] { c.change(scene(), *parent, *child, *r); };
    hookLog().clear();
    // A frame of zero length still runs the frame hooks but no fixed step.
    runFrames(1, 0.0f);
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "r.frame"), c.runs ? 1 : 0) << c.what;
  }
}

}  // namespace
}  // namespace zd::test

namespace zd::test {
namespace {

// Systems that make other systems on first use from inside their own step, as a contact handler
// playing the scene's first sound makes the audio clock during the physics step.
struct LateMadeSystem : SceneSystem {
  explicit LateMadeSystem(Scene&) {}
  int order() const override { return -1; }  // sorts before the one that made it
  void fixedStep(float) override { hookLog().push_back("late.fixed"); }
  void lateFrame(float) override { hookLog().push_back("late.frame"); }
};
struct MakerSystem : SceneSystem {
  explicit MakerSystem(Scene& s) : scene(s) {}
  Scene& scene;
  void fixedStep(float) override {
    hookLog().push_back("maker.fixed");
    // Asked for on every step, but the system is made only the first time; later calls find the
    // existing one.
    scene.system<LateMadeSystem>();
  }
};
// Each N is a distinct type and so a separate system; asking for a single type three times would
// not lengthen the list.
template <int N>
struct FillerSystem : SceneSystem {
  explicit FillerSystem(Scene&) {}
};

TEST_F(LifecycleTest, ASystemMadeDuringAnotherSystemsStepRunsFromTheNextStep) {
  startScene([](Scene& s) {
    // Enough systems that the list grows past its capacity when the new one joins.
    s.system<FillerSystem<1>>();
    s.system<FillerSystem<2>>();
    s.system<FillerSystem<3>>();
    s.system<MakerSystem>();
  });
  hookLog().clear();
  runFrames(1, 0.02f);
  // The new system misses the fixed-step pass it was made in, even though it sorts ahead of its
  // maker. The late-frame pass starts afterwards and already includes it.
  EXPECT_THAT(hookLog(), ElementsAre("maker.fixed", "late.frame"));
  hookLog().clear();
  runFrames(1, 0.02f);
  // From the next step on, its order of -1 puts it before the maker.
  EXPECT_THAT(hookLog(), ElementsAre("late.fixed", "maker.fixed", "late.frame"));
}

}  // namespace
}  // namespace zd::test
