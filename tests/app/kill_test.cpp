// The game killed with SIGKILL at random moments of a lobby run and of a battle run. Afterwards
// every save file that existed is still there, each file holds either its text from before the
// run or a whole record the run wrote, and the next start runs to its end without finding any
// file damaged. ZD_KILL_TRIALS sets the number of trials per scene (a few dozen by default; run
// thousands by hand).

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/storage.h"
#include "game/persistence/achievement.h"
#include "game/persistence/allocation.h"
#include "game/persistence/currency.h"
#include "game/persistence/goods_class_s.h"
#include "game/persistence/save_file.h"
#include "game/persistence/system_time.h"
#include "game/persistence/treasuretims.h"
#include "game/persistence/zone_progress.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

namespace fs = std::filesystem;

template <typename T>
bool holdsRecord(const std::string& text) {
  std::string problem;
  return SaveFile::parse<T>(text, problem).has_value();
}

// Each file and what a whole text of it is. The chest file is made empty until its first save.
const std::vector<std::pair<std::string_view, std::function<bool(const std::string&)>>> kFiles = {
    {SaveFile::k信息, holdsRecord<Currency>},
    {SaveFile::k物品信息, holdsRecord<GoodsClassS>},
    {SaveFile::k选择物品信息, holdsRecord<GoodsClassS>},
    {SaveFile::k时间信息, holdsRecord<SystemTime>},
    {SaveFile::k宝箱开启信息, [](const std::string& t) { return t.empty() || holdsRecord<Treasuretims>(t); }},
    {SaveFile::k配置信息, holdsRecord<Allocation>},
    {SaveFile::k新手成就信息, holdsRecord<Achievement>},
    {SaveFile::k关卡信息, holdsRecord<ZoneProgress>},
};

int trials() {
  const char* n = std::getenv("ZD_KILL_TRIALS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 30;
}

class KillTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Starts the game on `scene`; output goes nowhere.
  pid_t start(const std::string& scene) {
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execl(ZD_EXE, ZD_EXE, "--headless", "--scene", scene.c_str(), "--frames", "120", "--data-dir",
            data.path().c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }
  static int wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  std::map<std::string_view, std::optional<std::string>> snapshot() const {
    std::map<std::string_view, std::optional<std::string>> texts;
    for (const auto& [literal, whole] : kFiles) texts[literal] = Storage::readText(SaveFile::path(literal));
    return texts;
  }
  // Names around the data directory that are neither save files nor the directory itself.
  std::vector<std::string> strayFiles(bool temporariesToo) const {
    std::vector<std::string> stray;
    for (const auto& e : fs::directory_iterator(fs::path(data.path()).parent_path())) {
      const std::string name = e.path().string();
      const bool save = std::any_of(kFiles.begin(), kFiles.end(),
                                    [&](const auto& f) { return name == SaveFile::path(f.first); });
      const bool temporary = name.find(".tmp-") != std::string::npos;
      if (!save && name != data.path() && (temporariesToo || !temporary)) stray.push_back(name);
    }
    return stray;
  }

  TempDataDir data;
};

TEST_P(KillTest, EveryFileStaysWholeAndTheNextStartWorks) {
  const std::string scene = GetParam();
  // How long an unkilled run takes: the kills fall anywhere within it, start-up and quit included.
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(wait(start(scene)), 0);
  const auto run = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
  std::mt19937 rng(12345);
  std::uniform_int_distribution<long long> moment(0, run.count() * 6 / 5);
  const int n = trials();
  for (int trial = 0; trial < n; ++trial) {
    // Every fourth trial is a new player's first run.
    if (trial % 4 == 0)
      for (const auto& [literal, whole] : kFiles) fs::remove(SaveFile::path(literal));
    const auto before = snapshot();
    const pid_t pid = start(scene);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(rng)));
    kill(pid, SIGKILL);
    wait(pid);
    for (const auto& [literal, whole] : kFiles) {
      const std::optional<std::string> after = Storage::readText(SaveFile::path(literal));
      if (before.at(literal)) {
        ASSERT_TRUE(after) << "trial " << trial << ": " << literal << " was lost";
      }
      if (after && after != before.at(literal)) {
        ASSERT_TRUE(whole(*after)) << "trial " << trial << ": " << literal << " holds \"" << *after << "\"";
      }
    }
    ASSERT_TRUE(strayFiles(false).empty()) << "trial " << trial << ": " << strayFiles(false).front();
    // The next start: runs to its end, finds nothing damaged, leaves no temporary file.
    if (trial % 3 == 2) {
      ASSERT_EQ(wait(start(scene)), 0) << "trial " << trial;
      ASSERT_TRUE(strayFiles(true).empty()) << "trial " << trial << ": " << strayFiles(true).front();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, KillTest, ::testing::Values("大厅", "训练场"), [](const auto& info) {
  return std::string(info.index == 0 ? "Lobby" : "Battle");
});

}  // namespace
}  // namespace zd::test
