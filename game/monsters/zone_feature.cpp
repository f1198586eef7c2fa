#include "game/monsters/zone_feature.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/field/dissolve.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"

namespace zd {

void Feature区域::onCreate() {
  const std::string& zone = scene().name();
  if (zone == "A区") {
    A区 = true;
  } else if (zone == "B区") {
    B区 = true;
  } else if (zone == "C区") {
    C区 = true;
  }
}

void Feature区域::AddAttribute(Entity* monster) {
  if (!monster) return;
  auto* attack = monster->getComponent<怪物攻击>();
  auto addTarget = [attack](const char* tag) {
    if (attack) attack->attacktarget.emplace_back(tag);
  };
  if (A区) {
    monster->addComponent<A区_destroy特效>();
    if (pos_A) {
      if (auto* ai = monster->getComponent<EnemyAI>()) ai->Enemypos(pos_A.get());
    } else {
      addTarget("enemy");
    }
    addTarget("BuildingPlayer");
    addTarget("enemyPlayer");
  } else if (B区 || C区) {
    addTarget("BuildingPlayer");
    addTarget("enemyPlayer");
    addTarget("enemy");
  }
}

}  // namespace zd
