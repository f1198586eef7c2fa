// The shipped sign-in scene with a player at the window: cancelling leads to another try or a
// quit, and a profile that signed in once is signed in again without the dialog.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/task_queue.h"
#include "engine/platform/account_service.h"
#include "engine/ui/back_key.h"
#include "game/game_types.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

class SignInSceneTest : public GameSceneTest {
 protected:
  // These settings are static and outlast a test, so each test starts from a known state and the
  // destructor puts it back. The null pointers are typed because install is overloaded on the
  // service, and a bare nullptr would not say which one is meant.
  SignInSceneTest() {
    registerGameTypes();
    TaskQueue::clear();
    Platform::install(std::unique_ptr<AccountService>());
    Platform::install(std::unique_ptr<PlayTimeService>());
    Platform::setInteractive(true);
    Application::clearQuitRequest();
  }
  ~SignInSceneTest() override {
    Platform::setInteractive(false);
    Platform::install(std::unique_ptr<AccountService>());
    Platform::install(std::unique_ptr<PlayTimeService>());
    Application::clearQuitRequest();
    TaskQueue::clear();
  }
  static constexpr const char* kDialog = "/Canvas/登录对话框/面板";
  static constexpr const char* kRetry = "/Canvas/登录对话框/重试面板";
};

TEST_F(SignInSceneTest, ACancelOffersAnotherTryThatStartsTheSceneAfresh) {
  loadScene("登录");
  runFrames(3);
  ASSERT_TRUE(shown(kDialog));
  EXPECT_FALSE(shown(kRetry));
  click(std::string(kDialog) + "/取消");
  runFrames(3);
  EXPECT_FALSE(shown(kDialog));
  ASSERT_TRUE(shown(kRetry));
  EXPECT_TRUE(log.contains("登录取消"));

  // Trying again loads the same scene anew, so the name stays the same and the proof is the dialog
  // being back with the retry panel hidden.
  click(std::string(kRetry) + "/重新登录");
  runFrames(3);
  EXPECT_EQ(scene().name(), "登录");
  EXPECT_TRUE(shown(kDialog));
  EXPECT_FALSE(shown(kRetry));

  click(std::string(kDialog) + "/登录");
  runFrames(5);
  EXPECT_EQ(scene().name(), "大厅");
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(SignInSceneTest, QuitAfterACancelAsksTheProgramToEnd) {
  loadScene("登录");
  runFrames(3);
  click(std::string(kDialog) + "/取消");
  runFrames(3);
  click(std::string(kRetry) + "/退出");
  // Quitting is a request that is recorded, not an exit, so the test can go on and read it; the
  // fixture clears it afterwards.
  EXPECT_TRUE(Application::quitRequested());
}

// The same key does two things in turn. With the dialog open it counts as a cancel; on the retry
// panel it opens a confirmation, and the request to quit comes from that button.
TEST_F(SignInSceneTest, TheBackKeyCancelsTheSignInThenAsksBeforeQuitting) {
  loadScene("登录");
  runFrames(3);
  ASSERT_TRUE(handleBackKey(scene()));
  runFrames(3);
  EXPECT_TRUE(shown(kRetry));
  ASSERT_TRUE(handleBackKey(scene()));
  EXPECT_TRUE(shown("/Canvas/退出确认/对话框"));
  click("/Canvas/退出确认/对话框/框/退出");
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SignInSceneTest, AProfileThatSignedInBeforeIsSignedInAgainWithoutTheDialog) {
  loadScene("登录");
  runFrames(3);
  click(std::string(kDialog) + "/登录");
  runFrames(5);
  ASSERT_EQ(scene().name(), "大厅");

  // The next start of the program, with a new account service.
  Platform::install(std::unique_ptr<AccountService>());
  loadScene("登录");
  // Nothing is clicked after this load, so reaching the lobby shows that the earlier sign-in was
  // remembered outside the replaced service.
  runFrames(5);
  EXPECT_EQ(scene().name(), "大厅");
}

}  // namespace
}  // namespace zd::test
