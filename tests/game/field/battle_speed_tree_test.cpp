// Pause and fast-forward in battle, and the tree that notes what runs into it.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/field/battle_speed.h"
#include "game/field/field_types.h"
#include "game/field/tree.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

// Drives a battle's pause and fast-forward control and compares the global time scale, the pause
// panel and the speed label after each change. The constructor wires the three objects together
// and runs one frame, so a test starts with the control already settled at normal speed. Button
// presses are direct method calls, while loss of focus comes through the runtime's pause signal.
// The last test leaves the control alone and moves a box into a tree to count what the tree logs.
class BattleSpeedTest : public test::GameSceneTest {
 protected:
  BattleSpeedTest() {
    registerGameFieldTypes();
    Scene& s = newScene("A区");
    panel = &s.createEntity("暂停面板");
    panel->setActive(false);
    label = &s.createEntity("快进").addComponent<Text>();
    speed = &s.createEntity("战斗控制").addComponent<BattleSpeed>();
    speed->pausePanel = panel;
    speed->speedLabel = label;
    runFrames(1);
  }
  // The time scale is global and outlives the scene, so a test that ends paused or at double speed
  // would otherwise change the next test's frames.
  ~BattleSpeedTest() override { Time::setScale(1.0f); }

  Entity* panel = nullptr;
  Text* label = nullptr;
  BattleSpeed* speed = nullptr;
};

// The rows run in order on one control, so each starts from the state the row above it left. The
// label follows the chosen speed, while the scale is 0 for as long as the pause lasts.
// Fast-forward pressed during the second pause therefore turns the label to x2 at once, and the
// scale becomes 2 only at the resume.
TEST_F(BattleSpeedTest, PauseStopsPlayFastForwardDoublesItAndResumeKeepsTheChosenSpeed) {
  struct Step {
    const char* what;
    void (*press)(BattleSpeed&);
    float scale;
    bool panelShown;
    const char* labelText;
  };
  const auto fastForward = [](BattleSpeed& b) { b.FastForward(); };
  const auto pause = [](BattleSpeed& b) { b.Pause(); };
  const auto resume = [](BattleSpeed& b) { b.Resume(); };
  const Step steps[] = {
      {"fast-forward", fastForward, 2.0f, false, "x2"},
      {"pause while fast", pause, 0.0f, true, "x2"},
      {"resume at double speed", resume, 2.0f, false, "x2"},
      {"fast-forward off", fastForward, 1.0f, false, "x1"},
      {"pause", pause, 0.0f, true, "x1"},
      {"fast-forward while paused stays paused", fastForward, 0.0f, true, "x2"},
      {"resume", resume, 2.0f, false, "x2"},
  };
  EXPECT_EQ(label->text, "x1");
  for (const Step& s : steps) {
    s.press(*speed);
    EXPECT_EQ(Time::scale(), s.scale) << s.what;
    EXPECT_EQ(panel->activeSelf(), s.panelShown) << s.what;
    EXPECT_EQ(label->text, s.labelText) << s.what;
  }
}

TEST_F(BattleSpeedTest, LosingFocusPausesAndLeavingTheBattleGivesBackNormalSpeed) {
  speed->FastForward();
  runtime.pause(true);
  EXPECT_EQ(Time::scale(), 0.0f);
  EXPECT_TRUE(panel->activeSelf());
  runtime.pause(false);  // back in focus the panel waits for the player
  EXPECT_EQ(Time::scale(), 0.0f);
  newScene("大厅");  // any way out of the battle destroys it
  EXPECT_EQ(Time::scale(), 1.0f);
}

// The tree's box is 1 wide and so reaches 0.5 from its centre on x: an avatar at 3 is clear of it,
// one at 0.8 overlaps it. Two steps in contact still log one line, because the tree answers the
// start of a contact and not its duration.
TEST_F(BattleSpeedTest, TheTreeWritesOnWhenSomethingRunsIntoIt) {
  Entity& tree = scene().createEntity("树");
  tree.addComponent<BoxCollider>().size = {1, 4, 1};
  tree.addComponent<Behavior树>();
  Entity& avatar = scene().createEntity("Player");
  avatar.transform().localPosition = {3, 0, 0};
  avatar.addComponent<Rigidbody>().isKinematic = true;
  avatar.addComponent<BoxCollider>();
  runFrames(3, Time::kFixedStep);
  EXPECT_FALSE(log.contains("on"));
  avatar.transform().localPosition = {0.8f, 0, 0};
  runFrames(2, Time::kFixedStep);
  EXPECT_EQ(log.count("on"), 1u);
}

}  // namespace
}  // namespace zd
