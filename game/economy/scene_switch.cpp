/*
 * Turns a button press into a scene load. enter looks the method's own name up among the zone
 * records and gives the scene name it finds to open, which passes it to the scene manager.
 * checkContent tests the same registered names while content loads.
 */
#include "game/economy/scene_switch.h"

#include <string>

#include "engine/core/content_check.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "game/zones/zone_definition.h"

namespace zd {

void switchScene::checkContent(ContentCheck& check) const {
  const ZoneTable& zones = ZoneTable::of(check.content());
  // Hall and Restart call open directly and need no record; another method that does so has to
  // join this exception.
  for (const auto& [method, info] : type().methods)
    if (method != "Hall" && method != "Restart" && !zones.enteredBy(method))
      check.fail("", "no zone of zones.json is entered by switchScene." + method);
}

void switchScene::enter(std::string_view method) {
  const ZoneDefinition* zone = ZoneTable::of(scene()).enteredBy(method);
  if (!zone) {
    // Only a scene built in code gets here: content without the zone does not load.
    Log::write("switchScene: no zone of zones.json is entered by {0}", method);
    return;
  }
  open(zone->name);
}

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
