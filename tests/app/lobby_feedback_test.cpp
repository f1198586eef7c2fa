// What the player sees and hears for each action in the shipped lobby: a toast for every
// refusal and success, a click for every button, and the back key closing the topmost dialog.

#include "engine/audio/audio_mixer.h"
#include "engine/core/application.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui_system.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

// Each test acts on the loaded lobby through clicks or the back key, then reads the result from
// the toast board, the visibility of a path, the mixer's playing count or the quit flag. Wallet
// amounts are assigned straight to the 货币 statics to set up a refusal or a success. The quit
// request belongs to Application rather than to the scene, so it is cleared before and after each
// test; otherwise a quit asked for in one test would still be set in the next.
class LobbyFeedbackTest : public LobbySceneTest {
 protected:
  LobbyFeedbackTest() { Application::clearQuitRequest(); }
  ~LobbyFeedbackTest() override { Application::clearQuitRequest(); }

  // The toast shown after the next frame.
  std::string toast() {
    // Asking for the toast moves the game on by a frame, so checks that must not advance time read
    // the board's shown() directly.
    runFrames(1);
    return at("/Canvas/提示消息").getComponent<ToastBoard>()->shown();
  }
  // Takes the parents into account: an entity whose own flag is on still counts as hidden inside a
  // closed panel.
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  // Expects the key to be handled, so every press in these tests must have something to close or a
  // question to raise.
  void back() { EXPECT_TRUE(handleBackKey(scene())); }
};

TEST_F(LobbyFeedbackTest, EveryShopActionSaysWhatHappened) {
  click(tile("手榴弹"));  // 20 coins each
  click("/Canvas/购买/确认");
  EXPECT_EQ(toast(), "金币不够：需要 20，现有 0");
  EXPECT_TRUE(shown("/Canvas/提示消息/消息框"));
  EXPECT_EQ(textOf("/Canvas/提示消息/消息框/文字"), "金币不够：需要 20，现有 0");

  货币::Currency = 45;
  // Two at 20 coins cost 40, which the 45 in the wallet cover.
  at("/Canvas/购买/数量滑块").getComponent<Slider>()->setValue(2.0f);
  click("/Canvas/购买/确认");
  EXPECT_EQ(toast(), "购买成功：手榴弹 ×2");
  click("/Canvas/购买/选择");
  EXPECT_EQ(toast(), "手榴弹 已带入战斗");
  click("/Canvas/购买/选择");
  EXPECT_EQ(toast(), "手榴弹 已在出战道具中");

  click("/Canvas/商店按钮");
  runFrames(1);
  Entity* offer = at("/Canvas/商店").getComponent<PropPurchase>()->offerAt(0);
  click(*offer);
  // Only the start of the text is compared, which leaves the sapphire price free to change.
  EXPECT_THAT(toast(), ::testing::StartsWith("蓝宝石不够：解锁导弹需要 "));
  货币::Currency蓝宝石 = 1000;
  // The refusal left 导弹 at index 0, so the same offer is pressed again, now with enough sapphires.
  click(*at("/Canvas/商店").getComponent<PropPurchase>()->offerAt(0));
  EXPECT_EQ(toast(), "已解锁 导弹");

  runSeconds(3.0);  // a toast goes after a few seconds
  EXPECT_EQ(at("/Canvas/提示消息").getComponent<ToastBoard>()->shown(), "");
  EXPECT_FALSE(shown("/Canvas/提示消息/消息框"));
}

// The bar takes five items and a new player owns three, so three unlocks are needed to have a
// sixth to be refused.
TEST_F(LobbyFeedbackTest, AFullBarAndTheRewardsSaySo) {
  货币::Currency蓝宝石 = 1000;
  click("/Canvas/商店按钮");
  runFrames(1);
  for (int i = 0; i < 3; ++i) {
    // An unlocked item leaves the offers and the next moves up, so index 0 gives a different item
    // each time: 导弹, 剧烈燃烧弹, 油桶.
    click(*at("/Canvas/商店").getComponent<PropPurchase>()->offerAt(0));
    runFrames(1);
  }
  click("/Canvas/道具按钮");
  runFrames(1);
  int chosen = 0;
  for (Entity* t : at("/Canvas/道具面板/道具格").transform().children()) {
    // Tiles of items still locked are inactive. The six left come in panel order, which makes 鞭炮
    // the fifth and last to fit, and 油桶 the one refused.
    if (!t->activeSelf()) continue;
    click(*t);
    click("/Canvas/购买/选择");
    // Leaves before the close click, so the sixth item's dialog is still open after the loop.
    if (++chosen == 6) break;
    click("/Canvas/购买/关闭");  // the dialog covers the panel while it is open
  }
  EXPECT_EQ(toast(), "鞭炮 已带入战斗\n出战道具已满（最多5个）");  // two in one frame show together

  click("/Canvas/购买/关闭");
  runFrames(2);
  click("/Canvas/奖励面板/成就/领取成就");
  runFrames(1);
  EXPECT_EQ(toast(), "新人奖励：获得 100 金币");
}

TEST_F(LobbyFeedbackTest, EveryButtonClicks) {
  // Counts are compared with this one, so sounds already playing do not matter. No frames are run
  // between the clicks, and the first click's sound must still count when the second starts.
  const std::size_t before = AudioMixer::main().playingCount();
  click("/Canvas/商店按钮");
  EXPECT_EQ(AudioMixer::main().playingCount(), before + 1);
  click("/Canvas/顶栏/音效");  // toggles too
  EXPECT_EQ(AudioMixer::main().playingCount(), before + 2);
}

TEST_F(LobbyFeedbackTest, TheBackKeyClosesTheTopmostDialogThenAsksBeforeQuitting) {
  click("/Canvas/商店按钮");
  ASSERT_TRUE(shown("/Canvas/商店"));
  back();
  EXPECT_FALSE(shown("/Canvas/商店"));
  EXPECT_TRUE(shown("/Canvas/道具面板"));

  click(tile("地雷"));
  ASSERT_TRUE(shown("/Canvas/购买"));
  back();
  EXPECT_FALSE(shown("/Canvas/购买"));
  EXPECT_TRUE(shown("/Canvas/道具面板"));

  back();  // nothing open: the question
  EXPECT_TRUE(shown("/Canvas/退出确认/对话框"));
  // With the question open the key means "stay": it closes the dialog and must not request a quit.
  back();  // answers "stay"
  EXPECT_FALSE(shown("/Canvas/退出确认/对话框"));
  EXPECT_FALSE(Application::quitRequested());
  click("/Canvas/开始游戏");
  back();
  EXPECT_FALSE(shown("/Canvas/关卡"));
  // The zone list is already closed, so this press raises the question again, this time to be
  // answered with its buttons.
  back();
  click("/Canvas/退出确认/对话框/框/继续游戏");
  EXPECT_FALSE(shown("/Canvas/退出确认/对话框"));
  back();
  click("/Canvas/退出确认/对话框/框/退出");
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(LobbyFeedbackTest, AVideoClosedEarlyByTheBackKeyPaysNothingAndSaysSo) {
  click("/Canvas/奖励面板/广告/播放按钮");
  runFrames(1);
  // The overlay sits at the scene root, not under the Canvas. findPath gives null when it is
  // absent, which the check after closing relies on.
  Entity* overlay = scene().findPath("/奖励视频");
  ASSERT_TRUE(overlay);
  back();
  EXPECT_EQ(toast(), "视频未看完，没有奖励");
  EXPECT_FALSE(scene().findPath("/奖励视频"));
  EXPECT_EQ(货币::Currency, 0);
  EXPECT_TRUE(shown("/Canvas/道具面板"));  // the lobby behind stays as it was
}

TEST_F(LobbyFeedbackTest, TheLastVideoOfTheDaySaysThereAreNoMore) {
  for (int i = 0; i < 10; ++i) {
    click("/Canvas/奖励面板/广告/播放按钮");
    // Half a second beyond the video's length, so that each one has ended before the next click.
    runSeconds(RewardedVideo::kSeconds + 0.5);
  }
  EXPECT_GT(货币::Currency, 0);
  EXPECT_FALSE(shown("/Canvas/奖励面板/广告/播放按钮"));
  // Matches a part of the text because messages of one frame are joined into a single toast.
  EXPECT_THAT(at("/Canvas/提示消息").getComponent<ToastBoard>()->shown(),
              ::testing::HasSubstr("今天的视频奖励已领完，明天再来"));
}

// Every button, toggle and tile a player can press in each state, in reference pixels.
TEST_F(LobbyFeedbackTest, EveryControlIsThumbSized) {
  auto expectThumbSized = [&](const char* state) {
    runFrames(1);
    for (const UiElement& e : scene().system<UiSystem>().elements()) {
      if (!e.entity->getComponent<Button>() && !e.toggle) continue;
      // Dividing by the scale factor turns screen pixels into reference pixels; the shorter side
      // has to pass.
      const glm::vec2 size = e.screenRect.size / Canvas::scaleFactorFor(Canvas::kDefaultReference);
      EXPECT_GE(std::min(size.x, size.y), 99.0f) << state << ": " << e.entity->path();
    }
  };
  expectThumbSized("lobby");
  click(tile("手榴弹"));
  expectThumbSized("purchase");
  // A chosen item adds a slot with its own remove button to the bar, which the next check then
  // covers.
  click("/Canvas/购买/选择");
  click("/Canvas/购买/关闭");
  expectThumbSized("a chosen item");
  click("/Canvas/商店按钮");
  expectThumbSized("shop");
  click("/Canvas/开始游戏");
  expectThumbSized("zones");
  back();
  // The first press closed the zone list; this one brings up the quit question.
  back();
  expectThumbSized("quit");
}

TEST_F(LobbyFeedbackTest, LockedZonesShowWhatOpensThemAndSayItWhenPressed) {
  click("/Canvas/开始游戏");
  EXPECT_FALSE(shown("/Canvas/关卡/B区"));
  ASSERT_TRUE(shown("/Canvas/关卡/B区未解锁"));
  EXPECT_EQ(textOf("/Canvas/关卡/B区未解锁/文字"), "B区\n需要 10000 金币");
  EXPECT_THAT(textOf("/Canvas/关卡/A区未解锁/文字"), ::testing::HasSubstr("B区首领"));
  click("/Canvas/关卡/B区未解锁");
  EXPECT_EQ(toast(), "B区，需要 10000 金币");

  货币::Currency = 10000;
  // Leaves the zone list so that it is opened anew with the 10000 coins in the wallet.
  click("/Canvas/道具按钮");
  click("/Canvas/开始游戏");
  EXPECT_TRUE(shown("/Canvas/关卡/B区"));  // drawn over its lock
}

TEST_F(LobbyFeedbackTest, AButtonThatTakesNoClicksIsDrawnDisabled) {
  auto disabled = [&](const std::string& path) {
    for (const UiElement& e : scene().system<UiSystem>().elements())
      if (e.entity == &at(path)) return e.disabled;
    // An element that is not drawn fails here, since the false returned below would otherwise
    // satisfy an EXPECT_FALSE.
    ADD_FAILURE() << path << " is not drawn";
    return false;
  };
  runFrames(3);
  EXPECT_TRUE(disabled("/Canvas/奖励面板/宝箱/领取按钮"));  // the chest is not ready
  // The label is an element of its own and has to be drawn disabled along with its button.
  EXPECT_TRUE(disabled("/Canvas/奖励面板/宝箱/领取按钮/文字"));
  EXPECT_FALSE(disabled("/Canvas/奖励面板/成就/领取成就"));  // the newcomer reward waits
  click("/Canvas/奖励面板/成就/领取成就");
  runFrames(2);
  EXPECT_TRUE(disabled("/Canvas/奖励面板/成就/领取成就"));
}

}  // namespace
}  // namespace zd::test
