/*
 * Exercises the desktop account and play-time services, whose answers arrive through TaskQueue. A
 * helper coroutine logs in, fetches the profile and stores the outcome in a LoginResult, which a
 * test reads after draining the queue. When the platform is interactive, a first login stays
 * pending until answerSignIn() settles it; otherwise it completes by itself. The open id outlives
 * a service object, so several tests build a second service to stand for the next run.
 */
#include "engine/platform/desktop_account.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/storage.h"
#include "engine/core/task_queue.h"
#include "tests/support/scene_fixture.h"

namespace zd {
namespace {

// While done is false the login or the fetch has not finished. A failed login fills the error
// fields, a successful one fills profile.
struct LoginResult {
  bool done = false;
  std::optional<int> errorCode;
  std::string errorMessage;
  std::optional<AccountProfile> profile;
};

// Only a failed login is caught, and it returns before the fetch. The result is held by reference
// and must outlive the wait.
Task signInAndFetch(AccountService& account, LoginResult& out) {
  try {
    co_await account.login();
  } catch (const PlatformError& e) {
    out.errorCode = e.code();
    out.errorMessage = e.message();
    out.done = true;
    co_return;
  }
  out.profile = co_await account.fetchProfile();
  out.done = true;
}

// One drain is not enough: work posted during a drain waits for the next, and a login followed by
// a fetch can need several. Work that kept reposting itself would keep this loop going forever.
void drainUntilQuiet() {
  while (TaskQueue::drain() > 0) {
  }
}

class DesktopAccountTest : public ::testing::Test {
 protected:
  DesktopAccountTest() { TaskQueue::clear(); }
  // The interactive flag is global, so it is put back for the tests that expect a login to finish
  // without a player.
  ~DesktopAccountTest() override {
    Platform::setInteractive(false);
    TaskQueue::clear();
  }
  std::string profileFile() const { return data.path() + "/platform_account.json"; }

  test::LogCapture log;
  test::TempDataDir data;
  LoginResult result;
};

TEST_F(DesktopAccountTest, WithoutAPlayerTheLoginSignsInAndTheOpenIdStaysAcrossRuns) {
  DesktopAccountService first;
  signInAndFetch(first, result);
  drainUntilQuiet();
  ASSERT_TRUE(result.done);
  ASSERT_TRUE(result.profile);
  EXPECT_EQ(result.profile->openId.size(), 32u);
  EXPECT_TRUE(Storage::exists(profileFile()));

  DesktopAccountService nextRun;
  LoginResult again;
  signInAndFetch(nextRun, again);
  drainUntilQuiet();
  ASSERT_TRUE(again.profile);
  EXPECT_EQ(again.profile->openId, result.profile->openId);
}

TEST_F(DesktopAccountTest, NoProfileBeforeSignIn) {
  DesktopAccountService account;
  // The outer optional tells whether the fetch finished, the inner one whether there was a
  // profile. The test needs the first set and the second empty.
  std::optional<std::optional<AccountProfile>> got;
  // The lambda takes parameters instead of captures because the closure is a temporary that dies
  // at the end of this statement, while parameters are kept in the coroutine frame.
  [](AccountService& a, std::optional<std::optional<AccountProfile>>& out) -> Task { out = co_await a.fetchProfile(); }(
                                                                               account, got);
  drainUntilQuiet();
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
}

TEST_F(DesktopAccountTest, TheDialogWaitsForThePlayerAndCancelFailsWith80002) {
  Platform::setInteractive(true);
  DesktopAccountService account;
  signInAndFetch(account, result);
  drainUntilQuiet();
  EXPECT_FALSE(result.done);
  EXPECT_TRUE(account.signInPending());

  account.answerSignIn(false);
  drainUntilQuiet();
  EXPECT_TRUE(result.done);
  EXPECT_EQ(result.errorCode, DesktopAccountService::kCancelCode);
  EXPECT_FALSE(result.errorMessage.empty());
  EXPECT_FALSE(account.signInPending());
  EXPECT_FALSE(account.signedIn());
}

TEST_F(DesktopAccountTest, AProfileThatSignedInBeforeSkipsTheDialogAndACancelIsRememberedUntilTheNextLogin) {
  Platform::setInteractive(true);
  {
    DesktopAccountService first;
    signInAndFetch(first, result);
    first.answerSignIn(false);
    drainUntilQuiet();
    EXPECT_TRUE(first.signInCancelled());
    // Clears the stored cancel error before the result is used again; the first coroutine has
    // already finished and no longer writes to it.
    result = {};
    signInAndFetch(first, result);
    // Checked without a drain: starting a new login is enough to forget the earlier cancel.
    EXPECT_FALSE(first.signInCancelled());
    first.answerSignIn(true);
    drainUntilQuiet();
    ASSERT_TRUE(result.profile);
  }
  DesktopAccountService next;  // the next start
  result = {};
  signInAndFetch(next, result);
  // No dialog is pending although this service object is new, so the earlier sign-in was not kept
  // in the first object alone.
  EXPECT_FALSE(next.signInPending());
  drainUntilQuiet();
  ASSERT_TRUE(result.profile);
  EXPECT_EQ(result.profile->openId, desktopOpenId());
}

TEST_F(DesktopAccountTest, TheDialogsSignInCompletesTheLogin) {
  Platform::setInteractive(true);
  DesktopAccountService account;
  signInAndFetch(account, result);
  account.answerSignIn(true);
  drainUntilQuiet();
  EXPECT_TRUE(result.profile);
}

TEST_F(DesktopAccountTest, ADamagedProfileIsMovedAsideAndANewIdMade) {
  // JSON cut off after the key, so it cannot be parsed. The second desktopOpenId() call below must
  // return the replacement id, not make another.
  Storage::writeText(profileFile(), "{\"openId\":");
  const std::string id = desktopOpenId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(log.count("is damaged, moved to"), 1u);
  EXPECT_EQ(desktopOpenId(), id);
}

struct Answer {
  int code;
  std::string message;
};

TEST_F(DesktopAccountTest, PlayTimeReportsTheSettingsCodeOnceStartedAndOnlyAfterInit) {
  DesktopPlayTimeService service;
  std::vector<Answer> answers;
  // Before init() there is no callback to answer, so this start only logs. It is not made up for
  // later: the next start yields one answer, not two.
  service.start("someone", true);
  EXPECT_TRUE(log.contains("service not initialised"));

  service.init(PlayTimeConfig{"client", false}, [&](int code, const std::string& m) { answers.push_back({code, m}); });
  service.start("someone", true);
  EXPECT_TRUE(answers.empty());  // the callback comes on the main thread, from the queue
  drainUntilQuiet();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].code, 500);

  Settings::set("platformPlayTimeCode", 1050);
  Settings::set("platformPlayTimeMessage", "limit {0}");
  service.start("someone", true);
  drainUntilQuiet();
  // Settings are shared, so both are reset for later tests, and only after the drain that delivers
  // the answer.
  Settings::set("platformPlayTimeCode", nullptr);
  Settings::set("platformPlayTimeMessage", nullptr);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].code, 1050);
  EXPECT_EQ(answers[1].message, "limit {0}");
}

}  // namespace
}  // namespace zd
