/*
 * Drives the start-up flow from sign-in through the play-time check to the lobby, with desktop
 * services in place of real ones. A recording wrapper notes each play-time call and passes init
 * and start on to the desktop service, whose answer comes from Settings. Tests therefore set the
 * answer first, then create the scene with the start-up component, then run frames, and finally
 * compare the recorded calls, the log and the active scene. Services, settings and the task queue
 * are global, so the fixture resets them around each test.
 */
#include "game/platform/platform_init.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/task_queue.h"
#include "engine/platform/desktop_account.h"
#include "engine/platform/platform_types.h"
#include "game/platform/platform_types.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

// Records the play-time service's calls and answers as the settings say, like the desktop one.
struct PlayTimeCalls {
  std::vector<std::string> lines;
};

class RecordingPlayTime final : public PlayTimeService {
 public:
  explicit RecordingPlayTime(PlayTimeCalls& calls) : calls_(calls) {}
  void init(const PlayTimeConfig& config, Callback callback) override {
    // Noted before forwarding, so the call is on record ahead of anything the inner service does
    // with the callback. The " switch" suffix appears only when account switching is on; the
    // expected lines lack it.
    calls_.lines.push_back("init " + config.gameId + (config.useSwitchAccount ? " switch" : ""));
    inner_.init(config, std::move(callback));
  }
  void start(const std::string& openId, bool flag) override {
    // The id is reduced to whether there is one, so the expected lines do not depend on the
    // desktop account's id.
    calls_.lines.push_back(std::string("start ") + (openId.empty() ? "nobody" : "someone") + (flag ? " true" : ""));
    inner_.start(openId, flag);
  }
  void setGlobalGameId(const std::string& gameId) override { calls_.lines.push_back("global " + gameId); }

 private:
  // Refers to the fixture's member, which outlives the service: the fixture's destructor body
  // uninstalls the service before members are destroyed.
  PlayTimeCalls& calls_;
  DesktopPlayTimeService inner_;
};

class PlatformInitTest : public SceneTest {
 protected:
  PlatformInitTest() {
    TaskQueue::clear();
    registerPlatformTypes();
    registerGamePlatformTypes();
    useContent((std::filesystem::path(__FILE__).parent_path() / "content").string());
    Settings::set("platformClientId", "abcdefghij01234567");
    Platform::install(std::unique_ptr<AccountService>(std::make_unique<DesktopAccountService>()));
    Platform::install(std::unique_ptr<PlayTimeService>(std::make_unique<RecordingPlayTime>(calls)));
  }
  ~PlatformInitTest() override {
    Platform::setInteractive(false);
    Platform::install(std::unique_ptr<AccountService>());
    Platform::install(std::unique_ptr<PlayTimeService>());
    for (const char* key : {"platformClientId", "platformPlayTimeCode", "platformPlayTimeMessage"})
      Settings::set(key, nullptr);
    TaskQueue::clear();
  }
  void start() { newScene("登录").createEntity("Platform").addComponent<Platform初始化>(); }
  // Call this before start(), so the answer is in place when the service is asked.
  void answer(int code, const std::string& message) {
    Settings::set("platformPlayTimeCode", code);
    Settings::set("platformPlayTimeMessage", message);
  }
  // The cast to a reference throws if another kind of account service is installed.
  DesktopAccountService& account() { return dynamic_cast<DesktopAccountService&>(Platform::account()); }

  PlayTimeCalls calls;
};

TEST_F(PlatformInitTest, ThePlayTimeServiceIsInitialisedBeforeTheProfileStepStartsIt) {
  start();
  runFrames(1);
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"init abcdefghij01234567", "global abcdefghij01234567"}));
  runFrames(3);
  EXPECT_EQ(calls.lines,
            (std::vector<std::string>{"init abcdefghij01234567", "global abcdefghij01234567", "start someone true"}));
}

TEST_F(PlatformInitTest, ACancelledLoginLogsTheCodeAndStaysInTheFirstScene) {
  // Makes the sign-in wait for answerSignIn(); the other tests get through without answering it.
  Platform::setInteractive(true);
  start();
  runFrames(2);
  ASSERT_TRUE(account().signInPending());
  account().answerSignIn(false);
  runFrames(3);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "encounter exception:80002 message:用户取消了登录");
  EXPECT_EQ(log.lines()[1], "登录取消");
  EXPECT_EQ(runtime.scenes().activeSceneName(), "登录");
  EXPECT_EQ(calls.lines.size(), 2u);  // initialised, never started
}

struct Answer {
  int code;
  std::string message;
  std::vector<std::string> lines;
  std::string sceneAfter;
};

class PlayTimeAnswerTest : public PlatformInitTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(PlayTimeAnswerTest, EachCodeLogsItsLinesAndOnly500EntersTheLobby) {
  const Answer& a = GetParam();
  answer(a.code, a.message);
  start();
  runFrames(5);
  EXPECT_EQ(log.lines(), a.lines);
  EXPECT_EQ(runtime.scenes().activeSceneName(), a.sceneAfter);
}

// 9001 has no line of its own, so only the general one is logged. An empty message leaves the
// trailing space, and the braces sent with 1030 must come out unchanged, which fails if the
// message is ever used as a format string.
INSTANTIATE_TEST_SUITE_P(
    Codes, PlayTimeAnswerTest,
    ::testing::Values(
        Answer{500, "ok", {"500", "code: 500 error Message: ok"}, "大厅"},
        Answer{1000, "", {"用户登出", "code: 1000 error Message: "}, "登录"},
        Answer{1050, "今日时长已用完", {"时长限制", "code: 1050 error Message: 今日时长已用完"}, "登录"},
        Answer{9002, "x", {"实名过程中点击了关闭实名窗", "code: 9002 error Message: x"}, "登录"},
        Answer{9001, "未知", {"code: 9001 error Message: 未知"}, "登录"},
        Answer{1030, "{0} {1} {{}} {", {"用户当前无法进行游戏", "code: 1030 error Message: {0} {1} {{}} {"}, "登录"}));

TEST_F(PlatformInitTest, TheFirstSceneGoneBeforeTheAnswersEndsTheFlowQuietly) {
  start();
  // One frame is enough for the two initialising calls but not for the start, so the scene changes
  // in the middle of the flow.
  runFrames(1);
  newScene("其他");
  runFrames(5);
  EXPECT_EQ(calls.lines.size(), 2u);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(runtime.scenes().activeSceneName(), "其他");
}

}  // namespace
}  // namespace zd::test
