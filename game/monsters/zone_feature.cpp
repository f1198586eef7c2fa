/*
 * Looks up the scene's zone record at creation and reduces it to three flags, which later decide
 * what targets each new monster gets. AddAttribute relies on onCreate having set those flags; with
 * none set it leaves the monster as it is.
 */
#include "game/monsters/zone_feature.h"

#include "engine/core/content_check.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/field/dissolve.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"
#include "game/zones/zone_definition.h"

namespace zd {

void Feature区域::checkContent(ContentCheck& check) const {
  if (!ZoneTable::of(check.content()).find(check.scene().name()))
    check.fail("", "scene \"" + check.scene().name() + "\" is no zone of zones.json");
}

void Feature区域::onCreate() {
  const ZoneDefinition* zone = ZoneTable::of(scene()).find(scene().name());
  if (!zone) {
    // Only a scene built in code gets here: content that is no zone does not load.
    Log::write("Feature区域: scene \"{0}\" is no zone of zones.json; monsters keep their targets", scene().name());
    return;
  }
  A区 = zone->zoneAObjectives;
  B区 = zone->zoneBObjectives;
  // C is what remains: a zone with neither objective counts as C unless its record keeps the
  // template's targets.
  C区 = !A区 && !B区 && !zone->monstersKeepTemplateTargets;
}

void Feature区域::AddAttribute(Entity* monster) {
  if (!monster) return;
  auto* attack = monster->getComponent<怪物攻击>();
  // Entries are appended, so targets the monster already has stay in front. A monster without 怪物攻击
  // gets none.
  auto addTarget = [attack](const char* tag) {
    if (attack) attack->attacktarget.emplace_back(tag);
  };
  if (A区) {
    monster->addComponent<A区_destroy特效>();
    // A set pos_A takes the place of the "enemy" entry, even for a monster that has no EnemyAI to
    // receive it.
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
