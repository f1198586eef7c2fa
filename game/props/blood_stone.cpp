/*
 * Handles entering and leaving the stone's trigger with the same two steps, one acting on the
 * monster's position and the other on its target list. Both hooks let enemyBody choose the monster
 * and do nothing when it returns null.
 */
#include "game/props/blood_stone.h"

#include <algorithm>

#include "engine/physics/collider.h"

#include "game/monsters/monster_attack.h"

namespace zd {

void Prop血石::onFirstFrame() {
  entity().transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  keepCarrierUpright();
}

void Prop血石::onTriggerEnter(Collider& other) {
  Entity* monster = enemyBody(other);
  if (!monster) return;
  holdAtStone(*monster);
  forgetOneEnemy(*monster);
}

void Prop血石::onTriggerExit(Collider& other) {
  Entity* monster = enemyBody(other);
  if (!monster) return;
  forgetOneEnemy(*monster);
  holdAtStone(*monster);
}

void Prop血石::holdAtStone(Entity& monster) { monster.transform().setPosition(entity().transform().position()); }

void forgetOneEnemy(Entity& monster) {
  auto* attack = monster.getComponent<怪物攻击>();
  if (!attack) return;
  auto& list = attack->attacktarget;
  // One entry goes per call: a list with two "enemy" entries loses the first on entering and the
  // second on leaving. The rest keep their order.
  if (auto it = std::find(list.begin(), list.end(), "enemy"); it != list.end()) list.erase(it);
}

}  // namespace zd
