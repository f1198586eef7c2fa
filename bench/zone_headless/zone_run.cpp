#include "bench/zone_headless/zone_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "bench/zone_headless/crowded_content.h"
#include "engine/core/scene.h"
#include "engine/core/storage.h"
#include "game/monsters/spawn_director.h"
#include "game/persistence/save_file.h"

namespace bench {

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "zone bench: %s\n", what.c_str());
  std::exit(1);
}

std::filesystem::path makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zone-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) fail("cannot make a temporary folder");
  return pattern;
}

// Copies of the director: with the rate at its highest each adds 2.55 monsters a second, so eight
// fill the field in about 15 s and refill it within seconds when an item thins it.
constexpr int kDirectors = 8;

constexpr const char* kChosenItems =
    R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":60},{"goodsName":"导弹","goodsValue":60},)"
    R"({"goodsName":"地雷","goodsValue":60},{"goodsName":"剧烈燃烧弹","goodsValue":60},)"
    R"({"goodsName":"冰冻弹","goodsValue":60}]})";

}  // namespace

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

void ZoneRun::start(const std::string& scene) {
  const std::filesystem::path content = tempDir_ / "content";
  writeCrowdedContent(ZD_BENCH_CONTENT_DIR, content, {.scene = scene, .monsters = kMonsters, .directors = kDirectors});
  zd::怪物难度::enemyvalue = 0;
  std::string error;
  const auto cl = zd::parseCommandLine({"--headless", "--autoplay", "--seed", "7", "--scene", scene, "--content",
                                        content.string(), "--data-dir", (tempDir_ / "data").string()},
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
  if (!runtime_->scenes().activeScene()) throw std::runtime_error("the scene " + scene + " did not load");
}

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

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
