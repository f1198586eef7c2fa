#pragma once
// SceneManager: holds the running scene and replaces it by name at the end of the frame.
// Scenes come from a loader (the content loader in the game; a function in tests).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scene.h"

namespace zd {

class SceneManager {
 public:
  // Builds a scene by name (not started); throws ContentError for bad content. `exists` tells
  // whether a name is known without building it.
  struct Loader {
    std::function<std::unique_ptr<Scene>(const std::string& name, SceneManager& manager)> build;
    std::function<bool(const std::string& name)> exists;
  };

  explicit SceneManager(Loader loader = {});
  ~SceneManager();

  // Requests a load at the end of this frame; false for an unknown name. A requested scene
  // that is unknown or cannot be built is refused with one log line and a toast for the player,
  // and the running scene goes on.
  bool load(std::string_view name);
  // Loads at once: builds the new scene, then destroys the current one and starts the new one.
  // Throws what the loader throws (the start-up's first scene reports it and exits).
  void loadNow(const std::string& name);
  // Starts a scene built elsewhere (tests), replacing the current one at once.
  Scene& adopt(std::unique_ptr<Scene> scene);

  Scene* activeScene() const { return active_.get(); }
  std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
  // An active entity of that name in the running scene, or null.
  Entity* find(std::string_view name) const;

  // Called by the Runtime at the end of a frame.
  void applyPendingLoad();

 private:
  Loader loader_;
  std::unique_ptr<Scene> active_;
  std::string pending_;
};

}  // namespace zd
