/*
 * Drives the emulated ad class through JavaObject, calling its methods by name as strings. Show
 * puts a RewardedVideo entity into the scene, and running frames plays it. If it reaches its end,
 * the component handed to the JavaObject gets its OnReward method called, and a counter records
 * that. Init must come before Show for a video to appear.
 */
#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/task_queue.h"
#include "engine/core/type_registry.h"
#include "engine/platform/platform_types.h"
#include "engine/platform/rewarded_video.h"
#include "engine/platform/show_ads_emulation.h"
#include "engine/ui/button.h"
#include "tests/support/scene_fixture.h"

namespace zd {
namespace {

class RewardCounter : public Component {
 public:
  int rewards = 0;
  void OnReward() { ++rewards; }
};

class ShowAdsTest : public test::SceneTest {
 protected:
  ShowAdsTest() {
    TaskQueue::clear();
    registerPlatformTypes();
    // OnReward is registered by name because the emulation cannot know this test's own class.
    TypeRegistry::instance().component<RewardCounter>("RewardCounter").method("OnReward", &RewardCounter::OnReward);
    Scene& s = newScene("大厅");
    counter = &s.createEntity("广告").addComponent<RewardCounter>();
    ads.emplace(ShowAdsEmulation::kClassName, Ref<Component>(counter));
  }
  ShowAdsEmulation& emulation() { return *dynamic_cast<ShowAdsEmulation*>(ads->instance()); }
  // Searches the scene on each call instead of keeping a pointer, since the entity is removed when
  // the video ends or is closed. Null means no video is there.
  RewardedVideo* video() {
    Entity* e = scene().find("奖励视频");
    return e ? e->getComponent<RewardedVideo>() : nullptr;
  }

  RewardCounter* counter = nullptr;
  std::optional<JavaObject> ads;
};

TEST_F(ShowAdsTest, InitRecordsItsArgumentsAndShowBeforeInitPlaysNothing) {
  ASSERT_TRUE(ads->valid());
  // True here does not mean that a video started: Show was called before Init, and the scene stays
  // without one.
  EXPECT_TRUE(ads->call("Show", "10001"));
  runFrames(1);
  EXPECT_EQ(video(), nullptr);
  EXPECT_TRUE(ads->call("Init", "abcdef", "12345"));
  EXPECT_EQ(emulation().initArguments(), (std::vector<std::string>{"abcdef", "12345"}));
  EXPECT_FALSE(ads->call("Init", "only one"));
}

TEST_F(ShowAdsTest, AVideoWatchedToTheEndRewardsOnceAndGoes) {
  ads->call("Init", "abcdef", "12345");
  ads->call("Show", "10001");
  ads->call("Show", "10001");  // one video at a time
  runFrames(1);
  ASSERT_NE(video(), nullptr);
  EXPECT_EQ(emulation().shownPlacements().size(), 1u);
  // Stops half a second short of the end, so no reward is due yet. The next second crosses the
  // end, and the last run of a full length would expose a second reward.
  runSeconds(RewardedVideo::kSeconds - 0.5);
  EXPECT_EQ(counter->rewards, 0);
  runSeconds(1.0);
  EXPECT_EQ(counter->rewards, 1);
  EXPECT_EQ(video(), nullptr);
  runSeconds(RewardedVideo::kSeconds);
  EXPECT_EQ(counter->rewards, 1);
}

TEST_F(ShowAdsTest, ClosingEarlyEarnsNothing) {
  ads->call("Init", "abcdef", "12345");
  ads->call("Show", "10001");
  runFrames(10);
  Entity* close = scene().findPath("/奖励视频/画面/关闭");
  ASSERT_NE(close, nullptr);
  close->getComponent<Button>()->onPointerClick(PointerEvent{});
  // Twice the full length, so a reward that was merely late would still be caught.
  runSeconds(RewardedVideo::kSeconds * 2);
  EXPECT_EQ(counter->rewards, 0);
  EXPECT_EQ(video(), nullptr);
}

TEST_F(ShowAdsTest, AnUnknownClassIsNotValidAndSaysSo) {
  JavaObject missing("com.example.Missing");
  EXPECT_FALSE(missing.valid());
  EXPECT_FALSE(missing.call("Init", "a", "b"));
  EXPECT_TRUE(log.contains("no class com.example.Missing"));
}

}  // namespace
}  // namespace zd
