// The executable facing what comes from outside: outputs that cannot be written, scripts that
// are not scripts, a report aimed at a save file, termination signals, long runs with a report,
// and the live count that the report gives for every zone.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/command_run.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The lines of `output` that the game wrote about itself ("zone-defence: ...").
int gameLines(const std::string& output) {
  int lines = 0;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines += line.starts_with("zone-defence: ");
  return lines;
}

// The game started with its stderr read by the test, its stdout thrown away.
class StartedGame {
 public:
  explicit StartedGame(const std::vector<std::string>& args) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDERR_FILENO);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::close(fds[0]);
      std::vector<char*> argv{const_cast<char*>(ZD_EXE)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(ZD_EXE, argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    err_ = fds[0];
  }
  ~StartedGame() {
    if (err_ >= 0) ::close(err_);
  }
  StartedGame(const StartedGame&) = delete;
  StartedGame& operator=(const StartedGame&) = delete;

  pid_t pid() const { return pid_; }
  // Reads stderr until a line holds `text`; false when the game ended or a minute went by first.
  bool awaitLine(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < until) {
      if (err.find(text) != std::string::npos) return true;
      if (!readSome(1000)) return false;
    }
    return false;
  }
  struct Ended {
    int status = 0;
    long maxRssKb = 0;
  };
  // Reads stderr to its end and waits for the game to exit.
  Ended finish() {
    while (readSome(-1)) {
    }
    Ended ended;
    rusage usage{};
    ::wait4(pid_, &ended.status, 0, &usage);
    ended.maxRssKb = usage.ru_maxrss;
    return ended;
  }

  std::string err;  // what the game wrote to stderr so far

 private:
  bool readSome(int timeoutMs) {
    pollfd p{err_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return timeoutMs >= 0 && !(p.revents & (POLLHUP | POLLERR));
    char buffer[4096];
    const ssize_t n = ::read(err_, buffer, sizeof buffer);
    if (n <= 0) return false;
    err.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int err_ = -1;
};

class OutsideInputTest : public ::testing::Test {
 protected:
  // The save file `literal` ("\\信息.json") of the test's data directory.
  std::string save(const char* literal) const { return data.path() + literal; }
  CommandResult game(const std::string& args) {
    return runCommand(std::string(ZD_EXE) + " --data-dir " + data.path() + " " + args + " 2>&1");
  }

  TempDataDir data;
};

TEST_F(OutsideInputTest, AReportThatCannotBeWrittenEndsTheRunWithOneLineNamingIt) {
  const std::string folder = data.path() + "/a-folder";
  fs::create_directories(folder);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/dev/full", "cannot write the report /dev/full: No space left on device"},
      {folder, "cannot write the report " + folder + ": Is a directory"},
      {data.path() + "/none/r.json", "cannot write the report " + data.path() + "/none/r.json: No such file"},
  };
  for (const auto& [file, message] : cases) {
    const CommandResult r = game("--headless --scene 大厅 --frames 30 --report " + file);
    EXPECT_EQ(r.exitCode, 1) << file << r.output;
    EXPECT_THAT(r.output, HasSubstr("zone-defence: " + message)) << file;
    EXPECT_EQ(gameLines(r.output), 1) << r.output;
  }
}

TEST_F(OutsideInputTest, AScriptThatIsNotAReadableFileStopsTheRunBeforeItStarts) {
  const std::string fifo = data.path() + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = data.path() + "/big.txt";
  writeFile(big, std::string((1u << 20) + 1, '\n'));
  const std::string locked = data.path() + "/locked.txt";
  writeFile(locked, "wait 1\n");
  ::chmod(locked.c_str(), 0);
  std::vector<std::pair<std::string, std::string>> cases = {
      {data.path(), "it is a directory"},
      {"/proc/self/mem", "Input/output error"},
      {fifo, "it is not a regular file"},
      {"/dev/zero", "it is not a regular file"},
      {big, "it is larger than 1024 KB"},
      {data.path() + "/missing.txt", "No such file or directory"},
  };
  if (::geteuid() != 0) cases.emplace_back(locked, "Permission denied");  // root reads it anyway
  for (const auto& [file, reason] : cases) {
    // A script that blocked at its opening would hold the run: `timeout` ends it as a failure.
    const CommandResult r =
        runCommand("timeout 20 " + std::string(ZD_EXE) + " --headless --data-dir " + data.path() + " --script " + file + " 2>&1");
    EXPECT_EQ(r.exitCode, 2) << file << r.output;
    EXPECT_THAT(r.output, HasSubstr("zone-defence: cannot read the script " + file + ": " + reason)) << file;
    EXPECT_EQ(gameLines(r.output), 1) << r.output;
  }
}

TEST_F(OutsideInputTest, AReportOntoASaveFileIsRefusedAndTheWalletKept) {
  const std::string wallet = R"({"存储币":4321,"存储蓝宝石":12})";
  writeFile(save("\\信息.json"), wallet);
  for (const char* literal : {"\\信息.json", "\\物品信息.json"}) {
    const CommandResult r = game("--headless --scene 大厅 --frames 30 --report '" + save(literal) + "'");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("--report " + save(literal) + " would replace the save file " + save(literal)));
  }
  // The same file through another path to it.
  const std::string other = data.path() + "/../" + fs::path(data.path()).filename().string() + "\\信息.json";
  EXPECT_EQ(game("--headless --scene 大厅 --frames 30 --report '" + other + "'").exitCode, 1);
  EXPECT_EQ(readFile(save("\\信息.json")), wallet);
  // The next start plays with the coins kept.
  const CommandResult lobby = game("--headless --scene 大厅 --frames 30");
  EXPECT_EQ(lobby.exitCode, 0) << lobby.output;
  EXPECT_EQ(readFile(save("\\信息.json")), wallet);
}

TEST_F(OutsideInputTest, ADataFolderThatCannotBeCreatedSaysWhy) {
  writeFile(data.path() + "/plain", "");
  const CommandResult r = runCommand(std::string(ZD_EXE) + " --headless --data-dir " + data.path() + "/plain/save 2>&1");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.output, HasSubstr("data directory \"" + data.path() + "/plain/save\" is not a directory and cannot be "
                                  "created: Not a directory"));
}

TEST_F(OutsideInputTest, ALongLobbyRunWithAReportTakesNoMoreMemoryThanOneWithout) {
  // 1.2 million frames: a figure kept per frame would take 9.6 MB or more.
  const std::vector<std::string> run = {"--headless", "--scene", "大厅", "--seconds", "20000"};
  TempDataDir other;
  auto with = run, without = run;
  with.insert(with.end(), {"--data-dir", data.path(), "--report", data.path() + "/r.json"});
  without.insert(without.end(), {"--data-dir", other.path()});
  // Under AddressSanitizer freed blocks wait in a quarantine of up to 256 MB before reuse, so a
  // run's peak would tell how it happened to free rather than what it keeps: both games run
  // without one. Other builds ignore the setting.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string options = sanitizer ? sanitizer : "";
  ::setenv("ASAN_OPTIONS", (options + (options.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
  StartedGame reporting(with), plain(without);
  if (sanitizer) ::setenv("ASAN_OPTIONS", options.c_str(), 1);
  else ::unsetenv("ASAN_OPTIONS");
  const StartedGame::Ended a = reporting.finish(), b = plain.finish();
  ASSERT_TRUE(WIFEXITED(a.status) && WEXITSTATUS(a.status) == 0) << reporting.err;
  ASSERT_TRUE(WIFEXITED(b.status) && WEXITSTATUS(b.status) == 0) << plain.err;
  EXPECT_LT(a.maxRssKb, b.maxRssKb + 4096) << "with the report " << a.maxRssKb << " KB, without " << b.maxRssKb << " KB";
  EXPECT_EQ(nlohmann::json::parse(readFile(data.path() + "/r.json"))["timing"]["frames"], 1'200'000);
}

// A battle of zone C in which the script drops three grenades, then marks the moment on stderr
// (a headless run notes the skipped screenshot) and ends: with `quit`, or waits for a signal.
class TerminationTest : public OutsideInputTest {
 protected:
  static constexpr const char* kMark = "screenshot skipped";
  static constexpr const char* kBar = R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":10},{"goodsName":"地雷","goodsValue":5}]})";

  // The inventory and the chosen items after a battle whose script ends with `last`; a `signal`
  // is sent once the mark shows.
  std::string battle(const TempDataDir& dir, const std::string& last, int signal) {
    for (const char* literal : {"\\物品信息.json", "\\选择物品信息.json"}) writeFile(dir.path() + literal, kBar);
    const std::string script = dir.path() + "/s.txt";
    writeFile(script, "wait 2\nclick 投放\nwait 1\nclick 投放\nwait 1\nclick 投放\nwait 1\nscreenshot mark.png\n" + last + "\n");
    StartedGame game({"--headless", "--scene", "C区", "--seed", "5", "--data-dir", dir.path(), "--script", script});
    EXPECT_TRUE(game.awaitLine(kMark)) << game.err;
    if (signal) ::kill(game.pid(), signal);
    const int status = game.finish().status;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.err;
    if (signal) {
      EXPECT_THAT(game.err, HasSubstr(signal == SIGHUP ? "SIGHUP received: ended as a quit" : "SIGTERM received"));
    }
    return readFile(dir.path() + "\\物品信息.json") + readFile(dir.path() + "\\选择物品信息.json");
  }
};

TEST_F(TerminationTest, ASignalInBattleSavesWhatAQuitAtThatMomentSaves) {
  const std::string quit = battle(data, "quit", 0);
  EXPECT_THAT(quit, HasSubstr(R"({"goodsName":"手榴弹","goodsValue":7})"));
  for (int signal : {SIGTERM, SIGHUP}) {
    TempDataDir dir;
    EXPECT_EQ(battle(dir, "wait 100000", signal), quit) << signal;
  }
}

TEST_F(TerminationTest, ASecondSignalEndsTheGameAtOnce) {
  const std::string script = data.path() + "/s.txt";
  writeFile(script, "screenshot mark.png\nwait 100000\n");
  StartedGame game({"--headless", "--scene", "大厅", "--data-dir", data.path(), "--script", script});
  ASSERT_TRUE(game.awaitLine(kMark)) << game.err;
  // Both signals wait while the game is stopped, so the second comes before the first is seen.
  ::kill(game.pid(), SIGSTOP);
  ::kill(game.pid(), SIGHUP);
  ::kill(game.pid(), SIGTERM);
  ::kill(game.pid(), SIGCONT);
  const int status = game.finish().status;
  EXPECT_TRUE(WIFSIGNALED(status)) << game.err;
}

class LivePeakTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LivePeakTest, WithFiftyGrenadesTheLiveCountStaysWithinTheCap) {
  TempDataDir data;
  writeFile(data.path() + "\\选择物品信息.json", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":50}]})");
  const std::string report = data.path() + "/r.json";
  const CommandResult r = runCommand(std::string(ZD_EXE) + " --headless --autoplay --seconds 370 --seed 11 --scene " +
                                     GetParam() + " --data-dir " + data.path() + " --report " + report + " 2>&1");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto j = nlohmann::json::parse(readFile(report));
  EXPECT_GT(j["livePeak"].get<int>(), 0);
  EXPECT_LE(j["livePeak"].get<int>(), 100);
  EXPECT_GT(j["itemsUsed"]["手榴弹"].get<int>(), 0);
  EXPECT_TRUE(j["boxPeak"].is_number_integer());
}

INSTANTIATE_TEST_SUITE_P(Zones, LivePeakTest, ::testing::Values("C区", "B区", "S区", "A区", "无尽模式", "训练场"),
                         [](const auto& info) { return "zone" + std::to_string(info.index); });

}  // namespace
}  // namespace zd::test
