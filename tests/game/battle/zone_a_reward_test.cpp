// The zone A reward: the house's health times the multiplier, paid once after the countdown.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/battle/battle_types.h"
#include "game/battle/zone_a_reward.h"
#include "game/field/field_types.h"
#include "game/field/obstacle.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

// Plays the victory screen of zone A and checks what it pays, when, and what it shows next. Each
// test builds a scene, optionally a house, and then the screen, whose first frame reads the house
// and fills in the texts. The payout goes into the static currency, after which the panel hides
// and the result object appears. The house must therefore exist, or be gone, before the screen is
// activated.
class ZoneARewardTest : public test::GameSceneTest {
 protected:
  ZoneARewardTest() {
    registerGameFieldTypes();
    registerGameBattleTypes();
    newScene("A区");
  }
  Obstacle& house(float hp) {
    auto& o = scene().createEntity("房子").addComponent<Obstacle>();
    o.obstacleHp = hp;
    return o;
  }
  // The victory screen: the reward with its texts, and the result it hands over to.
  A区_奖励& victory() {
    Entity& screen = scene().createEntity("胜利");
    // The screen stays inactive while it is assembled, so the reward does not start before its
    // texts and result are assigned. Activating it at the end starts everything together.
    screen.setActive(false);
    result = &scene().createEntity("结算", &screen);
    result->setActive(false);
    Entity& panel = scene().createEntity("A区奖励", &screen);
    auto& reward = panel.addComponent<A区_奖励>();
    reward.hp房子text = &scene().createEntity("房子生命值", &panel).addComponent<Text>();
    reward.BonusTimestext = &scene().createEntity("奖励倍数", &panel).addComponent<Text>();
    reward.timesui = &scene().createEntity("倒计时", &panel).addComponent<Text>();
    reward.game = result;
    screen.setActive(true);
    return reward;
  }
  Entity* result = nullptr;
};

TEST_F(ZoneARewardTest, TheHouseHealthTimesTheMultiplierIsPaidTruncatedAfterFiveSeconds) {
  struct Case {
    float hp;
    int bonus;
    int paid;
    const char* shown;
  };
  // The product loses its fraction: 12.7 x 133 is 1689.1 and pays 1689. The label still shows the
  // health as 12.7.
  for (const Case c : {Case{50.0f, 100, 5000, "房子生命值:50"}, Case{12.7f, 133, 1689, "房子生命值:12.7"},
                       Case{100.0f, 100, 10000, "房子生命值:100"}}) {
    newScene("A区");
    // A non-zero start shows that the reward is added to the balance and does not replace it.
    货币::Currency = 7;
    house(c.hp);
    A区_奖励& reward = victory();
    // A frame of zero length starts the reward without using up any of the countdown.
    runFrames(1, 0.0f);
    EXPECT_EQ(reward.hp房子text->text, c.shown);
    EXPECT_EQ(reward.BonusTimestext->text, "奖励倍数:100");
    // Changed after start-up, so the 1689 case also proves that the multiplier is read at payment
    // and not captured at the start.
    reward.BonusTimes = c.bonus;
    // 4.9 s and then 0.2 s bracket the five-second mark.
    runSeconds(4.9, Time::kFixedStep);
    EXPECT_EQ(货币::Currency, 7) << "not before the countdown ends";
    EXPECT_FALSE(result->activeSelf());
    runSeconds(0.2, Time::kFixedStep);
    EXPECT_EQ(货币::Currency, 7 + c.paid) << c.hp << " x " << c.bonus;
    EXPECT_TRUE(result->activeSelf());
    EXPECT_FALSE(reward.entity().activeSelf());
    runSeconds(1.0, Time::kFixedStep);
    EXPECT_EQ(货币::Currency, 7 + c.paid) << "paid once";
  }
}

TEST_F(ZoneARewardTest, WithoutAHouseNothingIsPaidAndTheResultShowsAtOnce) {
  货币::Currency = 7;
  Obstacle& destroyed = house(40.0f);
  scene().destroy(destroyed.entity());
  // Lets the destruction take effect before the victory screen looks for a house.
  runFrames(1);
  A区_奖励& reward = victory();
  runFrames(1, 0.0f);
  EXPECT_TRUE(result->activeSelf());
  EXPECT_FALSE(reward.entity().activeSelf());
  // Longer than the countdown, so a late payment would show.
  runSeconds(6.0);
  EXPECT_EQ(货币::Currency, 7);
}

TEST_F(ZoneARewardTest, RaisingTheMultiplierAddsFromTenUpToItsArgumentExcludedOncePerVictory) {
  // The raise is random, so many fresh victories are tried. An argument of 13 may add 10, 11 or
  // 12.
  for (int i = 0; i < 30; ++i) {
    newScene("A区");
    house(10.0f);
    A区_奖励& reward = victory();
    runFrames(1, 0.0f);
    reward.AddBonusTimes(13);
    const int raise = reward.BonusTimes - A区_奖励::kStartBonus;
    EXPECT_GE(raise, 10);
    EXPECT_LE(raise, 12);
    // The second call must leave both the multiplier and its text at the first raise.
    reward.AddBonusTimes(13);
    EXPECT_EQ(reward.BonusTimes, A区_奖励::kStartBonus + raise) << "a second raise in the same victory";
    EXPECT_EQ(reward.BonusTimestext->text, "奖励倍数:" + std::to_string(reward.BonusTimes));
  }
}

}  // namespace
}  // namespace zd
