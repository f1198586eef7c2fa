#include "engine/core/scene_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/toasts.h"

namespace zd {

SceneManager::SceneManager(Loader loader) : loader_(std::move(loader)) {}

SceneManager::~SceneManager() {
  // Destroy the scene while the manager it points at still exists.
  active_.reset();
}

namespace {

// What the player reads when a scene cannot be entered; the log line says why.
void tellPlayerCannotEnter(const std::string& name) { Toasts::post("「" + name + "」暂时无法进入"); }

}  // namespace

bool SceneManager::load(std::string_view name) {
  const std::string n(name);
  if (!loader_.exists || !loader_.exists(n)) {
    Log::write("unknown scene \"{0}\"", n);
    tellPlayerCannotEnter(n);
    return false;
  }
  pending_ = n;
  return true;
}

void SceneManager::loadNow(const std::string& name) {
  // Build first: a scene whose content fails leaves nothing half started.
  adopt(loader_.build(name, *this));
}

Scene& SceneManager::adopt(std::unique_ptr<Scene> scene) {
  if (active_) active_->destroyAll();
  active_ = std::move(scene);
  active_->start();
  return *active_;
}

Entity* SceneManager::find(std::string_view name) const { return active_ ? active_->find(name) : nullptr; }

void SceneManager::applyPendingLoad() {
  if (pending_.empty()) return;
  const std::string name = std::move(pending_);
  pending_.clear();
  // A scene that cannot be built during play (a damaged or vanished file) leaves the running
  // scene as it is: the game goes on and a quit still saves.
  std::unique_ptr<Scene> next;
  try {
    next = loader_.build(name, *this);
  } catch (const std::exception& e) {
    Log::write("cannot load scene \"{0}\": {1}", name, e.what());
    tellPlayerCannotEnter(name);
    return;
  }
  adopt(std::move(next));
}

}  // namespace zd
