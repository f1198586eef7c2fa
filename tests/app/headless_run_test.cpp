// The executable's headless run, driven as a player's script would drive it.

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

struct RunResult {
  int exitCode;
  std::string output;  // stdout and stderr together
};

RunResult runGame(const std::string& args) {
  const std::string command = std::string(ZD_EXE) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::string out;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  TempDataDir data;
  std::string dataArg() const { return " --data-dir " + data.path(); }
};

TEST_F(HeadlessRunTest, DemoSceneRunsTenSecondsAndPrintsItsSummary) {
  const RunResult r = runGame("--headless --scene demo --seconds 10" + dataArg());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("headless: scene demo, 600 frames, 10.00 simulated seconds, 3 entities"));
  EXPECT_THAT(r.output, HasSubstr("turntable tick 9 with Copy"));
}

TEST_F(HeadlessRunTest, FramesBoundTheRun) {
  const RunResult r = runGame("--headless --scene demo --frames 30" + dataArg());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("30 frames, 0.50 simulated seconds"));
}

TEST_F(HeadlessRunTest, BadInputExitsNonZeroWithAClearMessage) {
  struct Case {
    std::string args;
    std::vector<std::string> mentions;
  };
  const std::string broken = std::string(ZD_TEST_DATA_DIR) + "/app_broken";
  const std::vector<Case> cases = {
      {"--headless --scene nowhere", {"unknown scene \"nowhere\""}},
      {"--headless --scene ../scenes/demo", {"unknown scene"}},
      {"--headless --content " + broken + " --scene broken",
       {"broken.json", "/Stage/Wheel", "Spinner.degreesPerSecond", "expected a number"}},
      {"--headless --frames many", {"--frames takes a whole number"}},
      {"--headless --bogus", {"unknown option \"--bogus\""}},
      {"--headless --screenshot shot.png", {"--screenshot needs the window"}},
  };
  for (const auto& c : cases) {
    const RunResult r = runGame(c.args + dataArg());
    EXPECT_NE(r.exitCode, 0) << c.args;
    for (const auto& m : c.mentions) EXPECT_THAT(r.output, HasSubstr(m)) << c.args;
  }
}

}  // namespace
}  // namespace zd::test
