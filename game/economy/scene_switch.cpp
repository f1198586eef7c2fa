#include "game/economy/scene_switch.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace zd {

void switchScene::Restart() { open(scene().name()); }

void switchScene::open(std::string_view sceneName) {
  SceneManager* manager = scene().manager();
  if (!manager) {
    Log::write("switchScene: cannot load scene \"{0}\": {1} is not run by a scene manager", sceneName, scene().name());
    return;
  }
  manager->load(sceneName);
}

}  // namespace zd
