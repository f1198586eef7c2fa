#include "game/monsters/no_spawn_zone.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace zd {

void 禁止生成区::onTriggerEnter(Collider& other) {
  Entity& object = other.entity();
  if (object.tag != "enemy" || object.isDestroying()) return;
  scene().destroy(object);  // a removal, not a death: no bounty, no kill
}

}  // namespace zd
