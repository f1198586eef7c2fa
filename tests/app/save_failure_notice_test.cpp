// A lobby whose saves cannot be written tells the player once, on its toast board.

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/save_failure_notice.h"
#include "engine/core/storage.h"
#include "engine/ui/toast.h"
#include "game/game_types.h"
#include "game/persistence/save_file.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

class SaveFailureNoticeTest : public GameSceneTest {
 protected:
  SaveFailureNoticeTest() {
    registerGameTypes();
    Toasts::take();
  }
  const std::string& shown() { return scene().findPath("/Canvas")->getComponentInChildren<ToastBoard>(true)->shown(); }
  void runNoticedFrames(int n) {
    for (int i = 0; i < n; ++i) {
      runFrames(1);
      notice.afterFrame();
    }
  }
  SaveFailureNotice notice;
};

TEST_F(SaveFailureNoticeTest, AFailedSaveIsShownOncePerSession) {
  // The wallet's file name is taken by a folder: every wallet save fails.
  std::filesystem::create_directory(SaveFile::path(SaveFile::k信息));
  loadScene("大厅");
  Storage::flush();  // the failed saves are then known, as they are a moment later in play
  runNoticedFrames(2);
  EXPECT_TRUE(Storage::anyWriteFailed());
  EXPECT_TRUE(log.contains("cannot write " + SaveFile::path(SaveFile::k信息) + ": the old file was not replaced"));
  EXPECT_EQ(shown(), SaveFailureNotice::kMessage);
  // More failures later in the session add no second notice.
  runSeconds(5.0);
  货币::Currency = 7;
  scene().findPath("/信息存储")->getComponent<SaveSystem>()->SaveSystemMoney();
  Storage::flush();
  runNoticedFrames(2);
  EXPECT_EQ(shown(), "");
}

TEST_F(SaveFailureNoticeTest, NoNoticeWhileSavesSucceed) {
  loadScene("大厅");
  runNoticedFrames(3);
  EXPECT_FALSE(Storage::anyWriteFailed());
  EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace zd::test
