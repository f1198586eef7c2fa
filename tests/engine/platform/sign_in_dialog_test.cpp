/*
 * Tests the dialog that lets a player answer a pending login. A coroutine waits on the platform's
 * account service, the dialog shows its panel while that wait lasts, and calling its SignIn or
 * Cancel method by name settles the login. Frames must run in between, for the panel to follow and
 * the coroutine to resume.
 */
#include "engine/platform/sign_in_dialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/task_queue.h"
#include "engine/platform/desktop_account.h"
#include "engine/platform/platform_types.h"
#include "tests/support/scene_fixture.h"

namespace zd {
namespace {

Task login(std::optional<int>& errorCode, bool& signedIn) {
  try {
    co_await Platform::account().login();
    signedIn = true;
  } catch (const PlatformError& e) {
    errorCode = e.code();
  }
}

class SignInDialogTest : public test::SceneTest {
 protected:
  SignInDialogTest() {
    TaskQueue::clear();
    registerPlatformTypes();
    // An empty pointer removes a service left by an earlier test, along with any login pending in
    // it.
    Platform::install(std::unique_ptr<AccountService>());
    Platform::setInteractive(true);
    Entity& root = newScene("登录").createEntity("登录对话框");
    panel = &scene().createEntity("面板", &root);
    dialog = &root.addComponent<SignInDialog>();
    dialog->panel = panel;
  }
  ~SignInDialogTest() override {
    Platform::setInteractive(false);
    Platform::install(std::unique_ptr<AccountService>());
    // Waiting coroutines refer to errorCode and signedIn, which still exist while this body runs.
    TaskQueue::clear();
  }

  Entity* panel = nullptr;
  SignInDialog* dialog = nullptr;
  std::optional<int> errorCode;
  bool signedIn = false;
};

TEST_F(SignInDialogTest, ThePanelShowsOnlyWhileALoginWaitsAndCancelFailsIt) {
  runFrames(1);
  EXPECT_FALSE(panel->activeSelf());
  login(errorCode, signedIn);
  runFrames(1);
  EXPECT_TRUE(panel->activeSelf());
  dialog->call("Cancel");
  runFrames(2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(errorCode, 80002);
  EXPECT_FALSE(signedIn);
}

TEST_F(SignInDialogTest, SignInCompletesTheWaitingLogin) {
  login(errorCode, signedIn);
  runFrames(1);
  dialog->call("SignIn");
  runFrames(2);
  EXPECT_TRUE(signedIn);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace zd
