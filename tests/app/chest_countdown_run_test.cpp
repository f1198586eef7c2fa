// The chest's countdown survives every way out of the lobby: a fresh profile signs in, claims the
// chest, enters zone C and is killed there (or quits there); the chest file holds a running
// countdown and the next lobby keeps it running, paying nothing more.

#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/storage.h"
#include "game/persistence/save_file.h"
#include "game/persistence/treasuretims.h"
#include "tests/support/command_run.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

constexpr const char* kFreshCountdown = R"({"h":2,"m":0,"s":0})";

// Signs in, waits for the chest to be ready, claims it, lets two seconds tick, chooses a grenade
// for the bar and enters zone C.
const std::string kClaimThenZoneC =
    "waitfor 登录对话框/面板/登录 5\n"
    "click 登录\n"
    "waitfor 宝箱/领取按钮 5\n"
    "wait 1.5\n"
    "click 宝箱/领取按钮\n"
    "wait 2\n"
    "click 道具格/手榴弹\n"
    "click 购买/选择\n"
    "click 购买/关闭\n"
    "click 开始游戏\n"
    "waitfor 关卡/C区 5\n"
    "click 关卡/C区\n";

class ChestCountdownRunTest : public ::testing::Test {
 protected:
  std::string file(std::string_view literal) const { return data.path() + std::string(literal); }
  std::string chest() const { return Storage::readText(file(SaveFile::k宝箱开启信息)).value_or(""); }
  std::string wallet() const { return Storage::readText(file(SaveFile::k信息)).value_or(""); }

  pid_t start(const std::string& scriptEnd) {
    const std::string script = data.path() + "/play.txt";
    Storage::writeText(script, kClaimThenZoneC + scriptEnd);
    Storage::flush();
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execl(ZD_EXE, ZD_EXE, "--headless", "--data-dir", data.path().c_str(), "--script", script.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }
  // Waits until the lobby has been left after the claim: the countdown saved then has ticked.
  bool waitForTheLobbyLeft() const {
    for (int i = 0; i < 600; ++i) {
      const std::string text = chest();
      if (!text.empty() && text != kFreshCountdown) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  static int wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  // The countdown a file holds, checked to be running and under two hours.
  void expectRunning(const std::string& text, const char* when) const {
    std::string problem;
    const auto countdown = SaveFile::parse<Treasuretims>(text, problem);
    ASSERT_TRUE(countdown) << when << ": " << text;
    EXPECT_FALSE(countdown->ready()) << when << ": " << text;
    EXPECT_EQ(countdown->h, 1) << when << ": " << text;
    EXPECT_EQ(countdown->m, 59) << when << ": " << text;
  }
  // The next visit of the lobby keeps the countdown running and pays nothing.
  void expectTheNextLobbyKeepsItRunning() {
    const std::string coins = wallet();
    const auto next = runCommand(std::string(ZD_EXE) + " --headless --scene 大厅 --frames 180 --data-dir " + data.path());
    ASSERT_EQ(next.exitCode, 0) << next.output;
    expectRunning(chest(), "after the next lobby");
    EXPECT_EQ(wallet(), coins) << "no second claim";
  }

  TempDataDir data;
};

TEST_F(ChestCountdownRunTest, KilledInZoneCAfterAClaimTheCountdownIsOnDisk) {
  const pid_t pid = start("wait 600\n");
  ASSERT_TRUE(waitForTheLobbyLeft()) << chest();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // zone C runs
  kill(pid, SIGKILL);
  wait(pid);
  expectRunning(chest(), "after the kill");
  expectTheNextLobbyKeepsItRunning();
}

TEST_F(ChestCountdownRunTest, QuittingInZoneCAfterAClaimKeepsTheCountdown) {
  const pid_t pid = start("wait 3\nquit\n");
  const int status = wait(pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  expectRunning(chest(), "after the quit");
  expectTheNextLobbyKeepsItRunning();
}

}  // namespace
}  // namespace zd::test
