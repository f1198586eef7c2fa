// The battle's outcome on a field built in code: the stars for the buildings standing, the paid
// kills it hears, a defeat as the last building falls, and a field without buildings never lost.

#include <gtest/gtest.h>

#include "game/battle/battle_outcome.h"
#include "game/events/battle_events.h"
#include "game/field/battle_speed.h"
#include "game/field/obstacle.h"
#include "tests/game/battle/battle_fixture.h"

namespace zd::test {
namespace {

// Plays battles to their end without real fighting: field() wires clock, speed control and outcome
// together, then the tests write obstacleHp or raise events by hand and step until BattleOutcome
// reacts. A defeat leaves the global time scale at 0, so the destructor puts it back to 1 for the
// tests that follow.
class BattleOutcomeTest : public BattleTest {
 protected:
  ~BattleOutcomeTest() override { Time::setScale(1.0f); }

  // A field with `buildings` buildings, a clock, the speed control and the outcome.
  void field(int buildings) {
    Scene& s = newScene("C区");
    for (int i = 0; i < buildings; ++i) houses.push_back(&s.createEntity("房" + std::to_string(i)).addComponent<Obstacle>());
    // Hidden at first, since the defeat is expected to show it.
    results = &s.createEntity("胜利");
    results->setActive(false);
    Entity& clockEntity = s.createEntity("时间条");
    clockEntity.addComponent<Slider>();
    auto& clock = clockEntity.addComponent<Timebar>();
    clock.taiy = &s.createEntity("太阳");
    clock.finish胜利 = results;
    Entity& control = s.createEntity("战斗控制");
    auto& speed = control.addComponent<BattleSpeed>();
    speed.pausePanel = &s.createEntity("暂停面板");
    outcome = &control.addComponent<BattleOutcome>();
    outcome->speed = &speed;
    outcome->clock = &clock;
    // Runs one step so that the new components are under way before a test damages a building or
    // raises an event.
    step();
  }

  std::vector<Obstacle*> houses;
  Entity* results = nullptr;
  BattleOutcome* outcome = nullptr;
};

TEST_F(BattleOutcomeTest, StarsFollowTheShareOfTheBuildingsStanding) {
  struct Case {
    int standing, atStart, stars;
  };
  // The share decides, not the number: 1 of 1 earns three stars, 1 of 3 only one. 0 of 0 counts as
  // all standing and earns three, which spares a field without buildings a division by zero.
  for (const Case c : {Case{3, 3, 3}, Case{2, 3, 2}, Case{1, 3, 1}, Case{4, 4, 3}, Case{2, 4, 2}, Case{1, 4, 1},
                       Case{1, 1, 3}, Case{0, 0, 3}})
    EXPECT_EQ(BattleOutcome::starsFor(c.standing, c.atStart), c.stars) << c.standing << " of " << c.atStart;
}

TEST_F(BattleOutcomeTest, PaidKillsCountAndTheLastBuildingFallingLosesAtOnce) {
  field(2);
  Entity& monster = scene().createEntity("怪");
  BattleEvents& events = BattleEvents::of(scene());
  // Raised directly on the scene's events, so no monster has to die; of the two, only the one
  // flagged true adds to kills().
  events.bountyPaid.raise({monster, 10, true});
  events.bountyPaid.raise({monster, 10, false});  // a turned monster that left alive
  EXPECT_EQ(outcome->kills(), 1);
  // Collects each result raised, so the comparison with a one-element list at the end also proves
  // that the defeat is announced once, although two steps run after the fall.
  std::vector<BattleResult> heard;
  Subscription ended = events.battleEnded.connect([&](BattleResult r) { heard.push_back(r); });

  houses[0]->obstacleHp = -1.0f;
  step(2);
  EXPECT_EQ(outcome->result(), BattleOutcome::Result::Playing) << "one still stands";
  houses[1]->obstacleHp = 0.0f;
  step(2);
  EXPECT_EQ(outcome->result(), BattleOutcome::Result::Playing) << "a building at 0 still stands";
  houses[1]->obstacleHp = -0.1f;
  // Set before the steps in which the last house falls, because defeatSecond() keeps the clock's
  // whole second at the defeat.
  Timebar::Currentduration = 123.0f;
  step(2);
  EXPECT_EQ(outcome->result(), BattleOutcome::Result::Defeat);
  EXPECT_EQ(outcome->defeatSecond(), 123);
  EXPECT_EQ(outcome->stars(), 0);
  EXPECT_TRUE(results->activeSelf());
  EXPECT_EQ(Time::scale(), 0.0f) << "the field stops";
  EXPECT_EQ(heard, std::vector<BattleResult>{BattleResult::Defeat});
}

TEST_F(BattleOutcomeTest, AFieldWithoutBuildingsIsNeverLost) {
  field(0);
  runSeconds(5.0, Time::kFixedStep);
  EXPECT_EQ(outcome->result(), BattleOutcome::Result::Playing);
  // Nothing here ends the battle by itself, so the victory is called by hand; its three stars are
  // the 0 of 0 case.
  outcome->Victory();
  EXPECT_EQ(outcome->result(), BattleOutcome::Result::Victory);
  EXPECT_EQ(outcome->stars(), 3);
}

}  // namespace
}  // namespace zd::test
