// The battle's information strip: the wave in force, the seconds left, the buildings, and the
// banner for a stronger wave and for the boss.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/battle/battle_hud.h"
#include "game/field/obstacle.h"
#include "game/monsters/zone_feature.h"
#include "tests/game/battle/battle_fixture.h"

namespace zd::test {
namespace {

// Runs a BattleHud against a live 怪物难度 director and compares the text it writes. The constructor
// wires up the scene; each test then changes what the strip shows, through the static
// Timebar::Currentduration, the buildings' obstacleHp, the endless flag or the boss's active
// state, and steps before it reads the Text components again.
class BattleHudTest : public BattleTest {
 protected:
  BattleHudTest() {
    Scene& s = field("C区");
    Entity& spawner = s.createEntity("怪物生成");
    spawner.setActive(false);  // the director reads its timeline when it becomes active
    s.createEntity("怪物ui", &spawner);
    spawner.addComponent<Feature区域>();
    director = &spawner.addComponent<怪物难度>();
    // Empty pools: the waves come, nobody spawns.
    for (auto [second, rate] : {std::pair{0, 10}, {30, 50}, {60, 30}, {-5, 90}}) {
      // Four nodes go in but the strip counts three waves: the one at second -5 is left out of the
      // total.
      怪物时间数量 node;
      node.时间节点 = second;
      node.怪物数量 = static_cast<std::uint8_t>(rate);
      director->timeSettings.push_back(node);
    }
    spawner.setActive(true);
    for (const char* name : {"农舍", "谷仓"}) buildings.push_back(&s.createEntity(name).addComponent<Obstacle>());
    // Starts hidden, so that activating it later is the waking which the HUD has to notice.
    boss = &s.createEntity("B区boos");
    boss->setActive(false);
    Entity& strip = s.createEntity("信息栏");
    hud = &strip.addComponent<BattleHud>();
    hud->director = director;
    hud->waveText = &s.createEntity("波次", &strip).addComponent<Text>();
    hud->secondsText = &s.createEntity("剩余时间", &strip).addComponent<Text>();
    hud->buildingsText = &s.createEntity("建筑", &strip).addComponent<Text>();
    hud->banner = &s.createEntity("横幅");
    hud->bannerText = &hud->banner->addComponent<Text>();
    hud->boss = boss;
  }
  // Folds visibility and text into one string, so a single comparison also fails when the right
  // words sit on a hidden banner.
  std::string banner() const { return hud->banner->activeSelf() ? hud->bannerText->text : "(hidden)"; }

  怪物难度* director = nullptr;
  BattleHud* hud = nullptr;
  std::vector<Obstacle*> buildings;
  Entity* boss = nullptr;
};

TEST_F(BattleHudTest, WavesCountTheNodesAppliedAndOnlyFasterOnesAreAnnounced) {
  step(2);
  EXPECT_EQ(hud->waveText->text, "第 1/3 波");
  EXPECT_EQ(banner(), "第 1 波：怪物来了！");
  runSeconds(3.0);
  EXPECT_EQ(banner(), "(hidden)");

  // Writing the static clock jumps straight to the node at second 30 without simulating the time
  // between. The rate rises there from 10 to 50, then falls to 30 at second 60.
  Timebar::Currentduration = 30.0f;
  step(2);
  EXPECT_EQ(hud->waveText->text, "第 2/3 波");
  EXPECT_EQ(banner(), "第 2 波：怪物更多了！");
  runSeconds(3.0);

  Timebar::Currentduration = 60.0f;  // a slower wave: counted, not announced
  step(2);
  EXPECT_EQ(hud->waveText->text, "第 3/3 波");
  EXPECT_EQ(banner(), "(hidden)");
}

TEST_F(BattleHudTest, SecondsLeftRunToTheVictorySecondThenTheSecondsHeldAndTheEndlessModeHasNoCountdown) {
  struct Case {
    bool endless;
    float second;
    const char* shown;
  };
  // The countdown is 360 minus the clock, so 100 shows 260, and at exactly 360 the text changes to
  // the seconds held. One HUD serves all the cases, so each step must rebuild the text from the
  // current mode and clock.
  for (const Case c : {Case{false, 0.0f, "剩余 360 秒"}, Case{false, 100.0f, "剩余 260 秒"}, Case{false, 359.0f, "剩余 1 秒"},
                       Case{false, 360.0f, "已坚持 360 秒"}, Case{false, 412.0f, "已坚持 412 秒"},
                       Case{true, 0.0f, "已坚持 0 秒"}, Case{true, 100.0f, "已坚持 100 秒"}, Case{true, 412.0f, "已坚持 412 秒"}}) {
    hud->endless = c.endless;
    Timebar::Currentduration = c.second;
    step();
    EXPECT_EQ(hud->secondsText->text, c.shown) << c.second << (c.endless ? " endless" : "");
  }
}

TEST_F(BattleHudTest, BuildingsCountThoseStandingAndTheHealthLeftOfAll) {
  step();
  EXPECT_EQ(hud->buildingsText->text, "建筑 2/2 · 100%");
  // With 100 health each at the start, 50 + 100 of 200 makes 75%; a damaged building still counts
  // as standing.
  buildings[0]->obstacleHp = 50.0f;
  step();
  EXPECT_EQ(hud->buildingsText->text, "建筑 2/2 · 75%");
  buildings[1]->obstacleHp = -1.0f;  // destroyed at its next fixed step
  step(3);
  // The fallen building adds nothing but stays in both totals: 1 of 2 standing, and 50 of 200
  // health is 25%.
  EXPECT_EQ(hud->buildingsText->text, "建筑 1/2 · 25%");
}

TEST_F(BattleHudTest, TheBossWakingIsAnnouncedOnce) {
  // Lets the first wave's banner run out, so the text seen next can only come from the boss.
  runSeconds(3.0);
  boss->setActive(true);
  step();
  EXPECT_EQ(banner(), "首领苏醒了！");
  // The boss stays active throughout, so a hidden banner here shows that waking is announced on
  // the change and not for as long as it is awake.
  runSeconds(3.0);
  EXPECT_EQ(banner(), "(hidden)");
}

}  // namespace
}  // namespace zd::test
