#include "engine/core/scene_manager.h"

#include "engine/core/log.h"

namespace zd {

SceneManager::SceneManager(Loader loader) : loader_(std::move(loader)) {}

SceneManager::~SceneManager() {
  // Destroy the scene while the manager it points at still exists.
  active_.reset();
}

bool SceneManager::load(std::string_view name) {
  const std::string n(name);
  if (!loader_.exists || !loader_.exists(n)) {
    Log::write("unknown scene \"{0}\"", n);
    return false;
  }
  pending_ = n;
  return true;
}

void SceneManager::loadNow(const std::string& name) {
  // Build first: a scene whose content fails leaves nothing half started.
  std::unique_ptr<Scene> next = loader_.build(name, *this);
  if (active_) active_->destroyAll();
  active_ = std::move(next);
  active_->start();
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
  loadNow(name);
}

}  // namespace zd
