// Zones stay open once earned, S区 opens with zone A's first victory, and zone A's bonus control
// raises the multiplier once, only after a rewarded video watched to its end; all through clicks
// on the shipped lobby and zone A.

#include <gmock/gmock.h>

#include "engine/platform/rewarded_video.h"
#include "engine/ui/toast.h"
#include "game/battle/zone_a_reward.h"
#include "game/field/battle_clock.h"
#include "game/field/obstacle.h"
#include "game/save_store/ledger.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

constexpr const char* kNothingOpened = R"({"B区":false,"A区":false,"S区":false})";

class ZoneProgressTest : public LobbySceneTest {
 protected:
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  // The zone panel, opened as a player opens it (the button also runs the unlocking rule).
  void openZones() {
    click("/Canvas/开始游戏");
    runFrames(1);
  }
  void restartLobby() {
    loadScene("大厅");
    runFrames(1);
  }
  // Zone A up to its victory screen; the clock is put a second before the end.
  A区_奖励& winZoneA() {
    loadScene("A区");
    runFrames(2);
    Timebar::Currentduration = 359.0f;
    while (!at("/Canvas/胜利").activeSelf()) runFrames(10);
    runFrames(1);
    return *at("/Canvas/胜利/面板/A区奖励").getComponent<A区_奖励>();
  }
  void watchVideo(bool toTheEnd) {
    click("/Canvas/胜利/面板/A区奖励/提高倍数");
    runFrames(1);
    ASSERT_TRUE(scene().find("奖励视频")) << "the video plays";
    if (toTheEnd) {
      runSeconds(RewardedVideo::kSeconds + 0.5);
    } else {
      click("/奖励视频/画面/关闭");
      runFrames(1);
    }
    EXPECT_FALSE(scene().find("奖励视频"));
  }
};

TEST_F(ZoneProgressTest, AZoneOpenedWith10000CoinsStaysOpenAt5000AfterARestart) {
  EXPECT_EQ(saveText(SaveFile::k关卡信息), kNothingOpened);
  Ledger::earn(LedgerReason::Chest, Money{10000, 0});
  openZones();
  EXPECT_TRUE(shown("/Canvas/关卡/B区"));
  EXPECT_EQ(saveText(SaveFile::k关卡信息), R"({"B区":true,"A区":false,"S区":false})");

  ASSERT_TRUE(Ledger::spend(LedgerReason::Purchase, Money{5000, 0}));
  restartLobby();
  openZones();
  EXPECT_EQ(货币::Currency, 5000);
  EXPECT_TRUE(shown("/Canvas/关卡/B区")) << "earned once, open for good";
  EXPECT_FALSE(shown("/Canvas/关卡/A区"));
}

TEST_F(ZoneProgressTest, ADamagedRecordIsMovedAsideAndRecreatedAsTheOtherFilesAre) {
  for (const char* damaged : {R"({"B区":tr)", R"({"B区":"yes"})", "[]"}) {
    writeSave(SaveFile::k关卡信息, damaged);
    const std::size_t asideBefore = movedAside(SaveFile::k关卡信息).size();
    Ledger::earn(LedgerReason::Chest, Money{10000, 0});  // the rule opens B again from the coins
    restartLobby();
    EXPECT_EQ(movedAside(SaveFile::k关卡信息).size(), asideBefore + 1) << damaged;
    EXPECT_EQ(saveText(SaveFile::k关卡信息), kNothingOpened) << damaged;
    openZones();
    EXPECT_TRUE(shown("/Canvas/关卡/B区")) << damaged;
    EXPECT_EQ(saveText(SaveFile::k关卡信息), R"({"B区":true,"A区":false,"S区":false})") << damaged;
    click("/Canvas/道具按钮");
  }
}

TEST_F(ZoneProgressTest, S区IsLockedBeforeZoneAsFirstVictoryAndOpenAfterIt) {
  openZones();
  EXPECT_FALSE(shown("/Canvas/关卡/S区"));
  EXPECT_EQ(textOf("/Canvas/关卡/S区未解锁/文字"), "S区\n赢得A区后开放");
  click("/Canvas/关卡/S区未解锁");
  runFrames(1);
  EXPECT_EQ(at("/Canvas/提示消息").getComponent<ToastBoard>()->shown(), "S区，赢得A区后开放");

  winZoneA();
  EXPECT_EQ(saveText(SaveFile::k关卡信息), R"({"B区":false,"A区":false,"S区":true})");
  writeSave(SaveFile::k选择物品信息, R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":1}]})");  // a zone is entered
  restartLobby();
  openZones();
  EXPECT_TRUE(shown("/Canvas/关卡/S区"));
  click("/Canvas/关卡/S区");
  runFrames(2);
  EXPECT_EQ(scene().name(), "S区");
}

TEST_F(ZoneProgressTest, TheBonusControlRaisesOnceAfterAWholeVideoAndNotAfterAnEarlyClose) {
  A区_奖励& reward = winZoneA();
  const float house = reward.hp房子;
  ASSERT_GT(house, 0.0f);
  const int before = 货币::Currency;
  watchVideo(false);
  EXPECT_EQ(reward.BonusTimes, A区_奖励::kStartBonus) << "closed early: nothing raised";

  watchVideo(true);
  const int raised = reward.BonusTimes;
  EXPECT_GE(raised, A区_奖励::kStartBonus + A区_奖励::kLeastRaise);
  EXPECT_LT(raised, A区_奖励::kStartBonus + 50);
  runSeconds(6.0);  // the countdown has paid, the raise included
  EXPECT_EQ(货币::Currency - before, static_cast<int>(house * static_cast<float>(raised)));

  // The control is gone with the raise, and a second report raises nothing.
  EXPECT_FALSE(shown("/Canvas/胜利/面板/A区奖励/提高倍数"));
  reward.OnReward();
  EXPECT_EQ(reward.BonusTimes, raised);
  EXPECT_EQ(货币::Currency - before, static_cast<int>(house * static_cast<float>(raised)));
}

}  // namespace
}  // namespace zd::test
