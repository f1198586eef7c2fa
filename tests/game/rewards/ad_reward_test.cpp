/*
 * Follows an advertisement reward from the saved count of advertisements to the coins and
 * sapphires paid. The fixture writes the count and the clock to the save files, builds the lobby
 * so that the store loads them, and then adds the advertisement component with its play button.
 * Tests that swap in the recording Java class read its Init and Show calls and report the reward
 * by hand. The desktop test keeps the registered class and lets its video run to the end. The
 * payout test uses the lobby fixture alone and calls the box directly.
 */
#include "game/rewards/ad_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/task_queue.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/rewarded_video.h"
#include "tests/game/rewards/lobby_fixture.h"

namespace zd::test {
namespace {

// Stands in for the Java class and records every call.
struct JavaCalls {
  // An entry is the method name followed by its arguments, joined by single spaces, such as "Init
  // abcdef 12345".
  std::vector<std::string> lines;
};

// The bridge's factory creates this object, so it writes into a record held by the fixture, which
// the test can read without reaching the instance.
class RecordingAds final : public JavaClass {
 public:
  explicit RecordingAds(JavaCalls& calls) : calls_(calls) {}
  bool call(const std::string& method, const std::vector<std::string>& args, const JavaHost&) override {
    std::string line = method;
    for (const auto& a : args) line += " " + a;
    calls_.lines.push_back(line);
    return true;
  }

 private:
  JavaCalls& calls_;
};

class AdRewardTest : public LobbyTest {
 protected:
  AdRewardTest() { TaskQueue::clear(); }
  // The desktop factory goes back only if it was taken out; otherwise `desktop` is empty and would
  // replace the registered class. The settings are shared between tests, so the ids are set back
  // to null.
  ~AdRewardTest() override {
    if (replaced) JavaBridge::registerClass(广告奖励::kJavaClass, std::move(desktop));
    for (const char* key : {"adChannel", "adAppId", "adPlacementId"}) Settings::set(key, nullptr);
  }
  // Call this once and before buildWithAds: Init is already sent during that build, and a second
  // call would store the recorder in `desktop` as if it were the original factory.
  void recordJavaCalls() {
    replaced = true;
    desktop = JavaBridge::registerClass(广告奖励::kJavaClass, [this] { return std::make_unique<RecordingAds>(calls); });
  }
  // The lobby with the advertisement button; `count` advertisements left today.
  void buildWithAds(int count) {
    Allocation settings(false);
    settings.advertisementValue = count;
    SystemTime today = now;
    // Both files must exist before buildLobby, which loads the store. The saved clock equals the
    // pinned one, so no time has passed between saving and loading.
    SaveFile::write(SaveFile::path(SaveFile::k配置信息), settings);
    SaveFile::write(SaveFile::path(SaveFile::k时间信息), today);
    buildLobby();
    Entity& adEntity = addUi("广告");
    playButton = &addUi("播放", &adEntity).addComponent<Button>();
    ads = &adEntity.addComponent<广告奖励>();
    ads->playbtn = playButton;
    ads->twohourbox = box;
    ads->saveSystem = store;
    runFrames(1);
  }

  JavaCalls calls;
  bool replaced = false;
  JavaBridge::Factory desktop;
  Button* playButton = nullptr;
  广告奖励* ads = nullptr;
};

TEST_F(LobbyTest, AdvertisementPayOutsStayInTheirRangesAndDrawCoinsFirst) {
  buildLobby();
  runFrames(1);
  Random::seed(77);
  const int coins = Random::range(200, 2001);
  const int sapphires = Random::range(1, 4);
  // The same seed replays the same numbers, so the box must draw coins first and sapphires second
  // to match. The upper bound of a range is excluded: 2001 means at most 2000 coins, 4 at most 3
  // sapphires.
  Random::seed(77);
  box->AdvertisementBox();
  EXPECT_EQ(货币::Currency, coins);
  EXPECT_EQ(货币::Currency蓝宝石, sapphires);
  EXPECT_EQ(popupText(Twohourbox::kMoneyPopup), ":" + std::to_string(coins));
  EXPECT_EQ(popupText(Twohourbox::kSapphirePopup), ":" + std::to_string(sapphires));
  EXPECT_TRUE(popup(Twohourbox::kMoneyPopup).activeSelf());
  EXPECT_TRUE(popup(Twohourbox::kSapphirePopup).activeSelf());

  struct Range {
    // The ends start inverted, so the first value added becomes both the low and the high.
    int low = 1 << 30, high = -(1 << 30);
    void add(int v) { low = std::min(low, v), high = std::max(high, v); }
  } adCoins, adSapphires, chestCoins;
  for (int i = 0; i < 3000; ++i) {
    const int c = 货币::Currency, s = 货币::Currency蓝宝石;
    box->AdvertisementBox();
    adCoins.add(货币::Currency - c);
    adSapphires.add(货币::Currency蓝宝石 - s);
    const int before = 货币::Currency;
    box->Twohuorbox();
    chestCoins.add(货币::Currency - before);
  }
  // Coins are only held within their bounds, since 3000 draws need not hit both ends of 1801
  // values. Sapphires have just three values, so both ends are expected exactly.
  EXPECT_GE(adCoins.low, 200);
  EXPECT_LE(adCoins.high, 2000);
  EXPECT_EQ(adSapphires.low, 1);
  EXPECT_EQ(adSapphires.high, 3);
  EXPECT_GE(chestCoins.low, 1);
  EXPECT_LE(chestCoins.high, 2000);
}

TEST_F(AdRewardTest, NoAdvertisementLeftHidesTheButtonAndNeverTouchesJava) {
  recordJavaCalls();
  buildWithAds(0);
  EXPECT_FALSE(playButton->entity().activeSelf());
  EXPECT_TRUE(calls.lines.empty());
  EXPECT_EQ(ads->ao, nullptr);
}

TEST_F(AdRewardTest, TheLastAdvertisementPaysOnceAndHidesTheButtonSoAFurtherReportPaysNothing) {
  recordJavaCalls();
  Settings::set("adChannel", "abcdef");
  Settings::set("adAppId", "12345");
  Settings::set("adPlacementId", "67890");
  buildWithAds(1);
  ASSERT_EQ(calls.lines, (std::vector<std::string>{"Init abcdef 12345"}));
  playButton->onPointerClick(PointerEvent{});
  EXPECT_EQ(calls.lines.back(), "Show 67890");

  ads->OnReward();
  EXPECT_EQ(store->allocation.advertisementValue, 0);
  const int coins = 货币::Currency, sapphires = 货币::Currency蓝宝石;
  EXPECT_GE(coins, 200);
  EXPECT_GE(sapphires, 1);
  EXPECT_FALSE(playButton->entity().activeSelf());

  // With the count at 0 a repeated report pays nothing, and the count does not fall to -1.
  ads->OnReward();
  EXPECT_EQ(货币::Currency, coins);
  EXPECT_EQ(货币::Currency蓝宝石, sapphires);
  EXPECT_FALSE(playButton->entity().activeSelf());
  EXPECT_EQ(store->allocation.advertisementValue, 0);
}

TEST_F(AdRewardTest, TheDesktopVideoWatchedToTheEndPaysThroughOnReward) {
  buildWithAds(3);
  playButton->onPointerClick(PointerEvent{});
  runFrames(1);
  EXPECT_NE(scene().find("奖励视频"), nullptr);
  // The extra half second lets the video finish, remove its entity and report the reward.
  runSeconds(RewardedVideo::kSeconds + 0.5);
  EXPECT_EQ(scene().find("奖励视频"), nullptr);
  EXPECT_EQ(store->allocation.advertisementValue, 2);
  EXPECT_GE(货币::Currency, 200);
}

}  // namespace
}  // namespace zd::test
