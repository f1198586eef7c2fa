#include "game/monsters/no_spawn_zone.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/economy/bounty.h"

namespace zd {

void 禁止生成区::onTriggerEnter(Collider& other) {
  Entity& object = other.entity();
  if (object.tag != "enemy" || object.isDestroying()) return;
  if (auto* bounty = object.getComponent<MoneyEmeny>()) bounty->moneyValue = 0;
  scene().destroy(object);
}

}  // namespace zd
