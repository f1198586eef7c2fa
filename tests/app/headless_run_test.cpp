// The executable's headless run, driven as a player's script would drive it.

#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/storage.h"
#include "tests/support/command_run.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

// `shell` goes before the command: environment settings or shell commands ("NAME=value", "ulimit ...;").
CommandResult runGame(const std::string& args, const std::string& shell = "") {
  // Standard error is joined to standard output, so the tests find a message whichever stream it
  // was written to. An assignment in `shell` holds for this one command; shell commands there must
  // end with a semicolon.
  return runCommand(shell + " " + std::string(ZD_EXE) + " " + args + " 2>&1");
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test sees the saves of another. Runs
  // within one test do share the directory.
  TempDataDir data;
  std::string dataArg() const { return " --data-dir " + data.path(); }
};

TEST_F(HeadlessRunTest, DemoSceneRunsTenSecondsAndPrintsItsSummary) {
  // Ten seconds come out as 600 frames, so a simulated second is 60 frames, however long the run
  // really takes.
  const CommandResult r = runGame("--headless --scene demo --seconds 10" + dataArg());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("headless: scene demo, 600 frames, 10.00 simulated seconds, 3 entities"));
  EXPECT_THAT(r.output, HasSubstr("turntable tick 9 with Copy"));
}

TEST_F(HeadlessRunTest, FramesBoundTheRun) {
  // The same step of 1/60 second gives 30 / 60 = 0.50 simulated seconds.
  const CommandResult r = runGame("--headless --scene demo --frames 30" + dataArg());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("30 frames, 0.50 simulated seconds"));
}

// Each case must fail with a non-zero exit and print every one of its listed fragments. The two
// upper limits agree: 1000000 seconds at 60 frames a second are the 60000000 frames allowed.
TEST_F(HeadlessRunTest, BadInputExitsNonZeroWithAClearMessage) {
  struct Case {
    std::string args;
    std::vector<std::string> mentions;
  };
  // The scene in this folder has a wrongly typed value; the message must lead to it by file,
  // entity path, field and reason.
  const std::string broken = std::string(ZD_TEST_DATA_DIR) + "/app_broken";
  const std::vector<Case> cases = {
      {"--headless --scene nowhere", {"unknown scene \"nowhere\""}},
      {"--headless --scene ../scenes/demo", {"unknown scene"}},
      {"--headless --content " + broken + " --scene broken",
       {"broken.json", "/Stage/Wheel", "Spinner.degreesPerSecond", "expected a number"}},
      {"--headless --frames many", {"--frames takes a whole number"}},
      {"--headless --bogus", {"unknown option \"--bogus\""}},
      {"--headless --screenshot shot.png", {"--screenshot needs the window"}},
      // Lengths of time that are no length, or that would never end.
      {"--headless --seconds NaN", {"--seconds takes a number of seconds from 0 to 1000000, not \"NaN\""}},
      {"--headless --seconds inf", {"--seconds takes a number", "\"inf\""}},
      {"--headless --seconds 1e30", {"--seconds takes a number", "\"1e30\""}},
      {"--headless --seconds 1e17", {"--seconds takes a number", "\"1e17\""}},
      {"--headless --frames 9223372036854775807", {"--frames takes a whole number from 0 to 60000000"}},
      {"--headless --content /nonexistent/content", {"content folder \"/nonexistent/content\" does not exist"}},
  };
  for (const auto& c : cases) {
    const CommandResult r = runGame(c.args + dataArg());
    EXPECT_NE(r.exitCode, 0) << c.args;
    for (const auto& m : c.mentions) EXPECT_THAT(r.output, HasSubstr(m)) << c.args;
  }
}

TEST_F(HeadlessRunTest, HelpPrintsTheUsageAndExitsZero) {
  const CommandResult r = runGame("--help");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("usage: zone-defence"));
  EXPECT_THAT(r.output, HasSubstr("--seconds S"));
  EXPECT_THAT(r.output, HasSubstr("ZD_SETTINGS"));
}

// The cases cover a settings path that is a folder, a named file that does not exist, and no named
// file, where the content folder's own settings.json is looked for.
TEST_F(HeadlessRunTest, SettingsThatCannotBeReadExitOneNamingTheFile) {
  const std::string folder = data.path() + "/settings-folder";
  std::filesystem::create_directories(folder);
  const std::string content = data.path() + "/content";
  // The content folder exists and has a scenes folder but no settings.json, so the run gets past
  // the check for a missing content folder and fails on the settings.
  std::filesystem::create_directories(content + "/scenes");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ZD_SETTINGS=" + folder, "settings file " + folder},
      {"ZD_SETTINGS=" + data.path() + "/none.json", "settings file " + data.path() + "/none.json is missing"},
      {"", "settings file " + content + "/settings.json is missing"},
  };
  for (const auto& [environment, message] : cases) {
    const CommandResult r = runGame("--headless --frames 1 --content " + content + dataArg(), environment);
    EXPECT_EQ(r.exitCode, 1) << environment << r.output;
    EXPECT_THAT(r.output, HasSubstr(message)) << environment;
  }
}

TEST_F(HeadlessRunTest, ASecondGameOnTheSameDataDirectoryRefusesToStart) {
  std::string error;
  // The lock is taken in this process before the child starts, so the child meets a directory
  // already held by another process.
  ASSERT_TRUE(Storage::lockDataPath(error)) << error;  // this test stands for the first game
  const CommandResult r = runGame("--headless --scene demo --frames 1" + dataArg());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.output, HasSubstr("another game is running on the data directory \"" + data.path() + "\""));
}

// The limit is set in the shell that starts the game, so this test process can still write its own
// files. An ignored signal stays ignored in the program the shell starts; by default XFSZ would
// kill the game at its first write, before it could report anything.
TEST_F(HeadlessRunTest, ARunWhoseSavesFailedSaysSoAndExitsNonZero) {
  // A full disk: no file may grow past 0 bytes (and the signal for it is ignored, as the game's
  // writes must see the error).
  const CommandResult r = runGame("--headless --scene 大厅 --frames 30" + dataArg(), "trap '' XFSZ; ulimit -f 0;");
  // Failed saves do not stop the run: it still reaches its summary of them and then exits with 1.
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_THAT(r.output, HasSubstr("headless: saves failed"));
  // Every save file that the lobby writes names itself in one line with the reason.
  for (const char* file : {"\\信息.json", "\\物品信息.json", "\\选择物品信息.json", "\\时间信息.json",
                           "\\配置信息.json", "\\宝箱开启信息.json", "\\新手成就信息.json"})
    EXPECT_THAT(r.output, HasSubstr("cannot write " + data.path() + file + ": the text was not written: File too large"))
        << file;
}

TEST_F(HeadlessRunTest, TheQuitButtonAfterACancelledSignInEndsTheRun) {
  const std::string script = data.path() + "/quit.txt";
  // Each click follows a waitfor on its panel, as the retry panel comes up only after the cancel.
  // The closing wait of 30 seconds would keep the run going if the quit button did nothing.
  Storage::writeText(script, "waitfor /Canvas/登录对话框/面板\nclick /Canvas/登录对话框/面板/取消\n"
                                         "waitfor /Canvas/登录对话框/重试面板\nclick /Canvas/登录对话框/重试面板/退出\n"
                                         "wait 30\n");
  const CommandResult run = runGame("--headless --scene 登录 --data-dir " + data.path() + " --script " + script);
  // Quitting after a cancelled sign-in is a normal end, so the exit code is 0.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("登录取消"));
  // Ended at the click, long before the script's last wait.
  EXPECT_THAT(run.output, ::testing::ContainsRegex("headless: scene 登录, [0-9]+ frames, [0-4]\\.[0-9]+ simulated"));
}

}  // namespace
}  // namespace zd::test
