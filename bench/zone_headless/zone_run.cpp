/*
 * Sets up and drives one headless battle. The constructor prepares a save folder, the game, its
 * drivers and the runtime, then subscribes counters to the scene's events; after that frame()
 * moves everything on. The battle clock and the live monster count are static game state, not
 * members, so two runs alive at once would share them.
 */
#include "bench/zone_headless/zone_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/core/storage.h"
#include "game/events/battle_events.h"
#include "game/field/battle_clock.h"
#include "game/monsters/spawn_director.h"
#include "game/persistence/save_file.h"

namespace bench {

namespace {

// std::exit does not unwind the stack, so no ZoneRun destructor runs: clean up before calling
// this.
[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "zone bench: %s\n", what.c_str());
  std::exit(1);
}

std::filesystem::path makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zone-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string has to be writable and holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) fail("cannot make a temporary folder");
  return pattern;
}

constexpr const char* kChosenItems =
    R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":60},{"goodsName":"导弹","goodsValue":60},)"
    R"({"goodsName":"地雷","goodsValue":60},{"goodsName":"剧烈燃烧弹","goodsValue":60},)"
    R"({"goodsName":"冰冻弹","goodsValue":60}]})";

}  // namespace

// The destructor does not run for an object whose constructor fails, so the handler removes the
// folder itself.
ZoneRun::ZoneRun(const std::string& scene) : tempDir_(makeTempDir()) {
  try {
    start(scene);
  } catch (const std::exception& e) {  // a content error, or one of start()'s own
    std::error_code ignored;
    zd::Storage::flush();  // no save lands in the folder after it is gone
    std::filesystem::remove_all(tempDir_, ignored);
    fail(e.what());
  }
}

// The order matters: setup receives the data folder first, the item save is written next, and only
// then is the scene loaded.
void ZoneRun::start(const std::string& scene) {
  // Static, so a count left by an earlier battle would otherwise carry over.
  zd::怪物难度::enemyvalue = 0;
  std::string error;
  const auto cl = zd::parseCommandLine({"--headless", "--autoplay", "--seed", "7", "--scene", scene, "--content",
                                        ZD_BENCH_CONTENT_DIR, "--data-dir", (tempDir_ / "data").string()},
                                       error);
  if (!cl) throw std::runtime_error(error);
  setup_ = zd::setUpGame(*cl, error);
  if (!setup_) throw std::runtime_error(error);
  // A full item bar, as a player brings into battle, so the stand-in player has props to drop.
  std::ofstream(zd::SaveFile::path(zd::SaveFile::k选择物品信息)) << kChosenItems;
  drivers_ = zd::RunDrivers::make(*cl, nullptr, std::cerr, error);
  if (!drivers_) throw std::runtime_error(error);
  runtime_ = std::make_unique<zd::Runtime>(zd::sceneLoaderFor(*setup_->content));
  runtime_->scenes().loadNow(setup_->firstScene);
  zd::Scene* battle = runtime_->scenes().activeScene();
  if (!battle) throw std::runtime_error("the scene " + scene + " did not load");
  // The events belong to the loaded scene, so subscribing has to follow loadNow; no frame has run
  // yet.
  zd::BattleEvents& events = zd::BattleEvents::of(*battle);
  waveStarts_ = events.waveStarted.connect([this](int) { ++waves_; });
  monsterDeaths_ = events.monsterDied.connect([this](const zd::MonsterDeath&) { ++deaths_; });
  // The comparison adds 1 for a prop's blow and 0 for other kinds.
  hits_ = events.hit.connect([this](const zd::MonsterHit& h) { propHits_ += h.kind == zd::HitKind::Prop; });
}

// Progress is checked between batches of 60 frames, so it can stop up to a batch late. If wave 3
// is noticed at second 130, `seconds` = 10 returns once the clock reads 140. A wave already under
// way counts from the second of the call. After 400 batches it returns even if the wave never
// came.
void ZoneRun::runIntoWave(int wave, int seconds) {
  constexpr int kFramesPerSecond = 60, kMostSeconds = 400;  // a battle lasts 360
  int waveStart = -1;
  for (int s = 0; s < kMostSeconds; ++s) {
    if (waves_ >= wave && waveStart < 0) waveStart = battleSecond();
    if (waveStart >= 0 && battleSecond() >= waveStart + seconds) return;
    for (int f = 0; f < kFramesPerSecond; ++f) frame();
  }
}

int ZoneRun::battleSecond() const { return static_cast<int>(zd::Timebar::Currentduration); }

// The runtime goes before the setup, because its scene loader was made from the setup's content.
ZoneRun::~ZoneRun() {
  runtime_.reset();
  setup_.reset();
  zd::Storage::flush();  // no save lands in the folder after it is gone
  std::error_code ignored;
  std::filesystem::remove_all(tempDir_, ignored);
}

void ZoneRun::frame(double delta) {
  drivers_->beforeFrame(*runtime_, delta);
  runtime_->frame(static_cast<float>(delta));
  drivers_->afterFrame(*runtime_, 0.0);
}

int ZoneRun::liveMonsters() const { return zd::怪物难度::enemyvalue; }

// The second field of statm is the resident page count: 25600 pages of 4096 bytes give 100 MiB. If
// the file cannot be read, the result is 0.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
