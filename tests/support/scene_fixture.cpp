#include "tests/support/scene_fixture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/storage.h"
#include "engine/core/toasts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace zd::test {

namespace fs = std::filesystem;

LogCapture::LogCapture() {
  previous_ = Log::setSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

std::size_t LogCapture::count(std::string_view text) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
  Storage::flush();
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  previous_ = limit.rlim_cur;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  Storage::flush();
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = previous_;
  setrlimit(RLIMIT_FSIZE, &limit);
}

TempDataFolder::TempDataFolder() {
  static std::atomic<int> counter{0};
  // Where every process has the same id (WebAssembly under node), a random number tells them apart.
  static const unsigned process = std::random_device{}();
  // The save files lie beside the data directory (their names start with a backslash), so
  // each test gets a parent folder of its own with the data directory inside it.
  const fs::path parent = fs::temp_directory_path() / ("zd-test-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(process) + "-" + std::to_string(counter++));
  fs::remove_all(parent);
  fs::create_directories(parent / "data");
  path_ = (parent / "data").string();
}

TempDataFolder::~TempDataFolder() {
  std::error_code ec;
  fs::remove_all(fs::path(path_).parent_path(), ec);
}

TempDataDir::TempDataDir() { Storage::setDataPath(path()); }

TempDataDir::~TempDataDir() {
  Storage::flush();  // no write of the test lands after the folder is gone
}

SceneTest::SceneTest()
    : content(std::make_unique<ContentLoader>(ZD_TEST_CONTENT_DIR)),
      runtime(SceneManager::Loader{
          [this](const std::string& name, SceneManager& m) { return content->loadScene(name, &m); },
          [this](const std::string& name) { return content->sceneExists(name); }}) {
  Toasts::take();  // a toast an earlier test left waiting is not this test's
}

void SceneTest::useContent(const std::string& dir) { content = std::make_unique<ContentLoader>(dir); }

Scene& SceneTest::newScene(const std::string& name) {
  auto scene = std::make_unique<Scene>(name, &runtime.scenes());
  scene->setContent(content.get());  // its records (the zones) come from the test's content
  return runtime.scenes().adopt(std::move(scene));
}

Scene& SceneTest::loadScene(const std::string& name) {
  runtime.scenes().loadNow(name);
  return scene();
}

void SceneTest::runFrames(int n, float dt) {
  for (int i = 0; i < n; ++i) runtime.frame(dt);
}

void SceneTest::click(Entity& element) {
  const UiFrame frame = element.getComponent<RectTransform>()->frame();
  scene().system<UiSystem>().click(0, frame.toScreenPoint(frame.local.centre()));
}

void SceneTest::click(const std::string& path) {
  if (Entity* e = scene().findPath(path)) click(*e);
  else ADD_FAILURE() << "nothing at " << path;
}

void SceneTest::runSeconds(double seconds, float dt) { runFrames(static_cast<int>(std::lround(seconds / dt)), dt); }

}  // namespace zd::test
