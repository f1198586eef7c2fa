/*
 * Turns one weakened monster against the others. The fuse leads to explosion(), which switches the
 * volume on; onTriggerEnter() picks the monster and turn() rewrites its targets, tag, tint and
 * remaining life.
 */
#include "game/props/hallucination_smoke.h"

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"
#include "game/monsters/monster_vitals.h"
#include "game/monsters/target_detector.h"

namespace zd {

void Prop致幻烟雾弹::fields(FieldVisitor& v) {
  field(v, "tselfexplosion", tselfexplosion, kRequired);
  field(v, "damage", damage);
  field(v, "enemy检测", enemy检测, kRequired);
}

void Prop致幻烟雾弹::onFirstFrame() { arm(tselfexplosion, kFuse); }

void Prop致幻烟雾弹::explosion() { detonate<BoxCollider>(Body::Own, tselfexplosion, kLinger); }

void Prop致幻烟雾弹::onTriggerEnter(Collider& other) {
  怪物属性* vitals = enemyVitals(other);
  // The limit is inclusive: a monster at 300 health is turned, one at 301 is not. The attack check
  // comes first because turn() dereferences that component unchecked.
  if (vitals && vitals->hp <= kWeakened && other.entity().getComponent<怪物攻击>()) turn(other.entity());
}

void Prop致幻烟雾弹::turn(Entity& monster) {
  auto& attack = *monster.getComponent<怪物攻击>();
  attack.attacktarget.clear();
  attack.attacktarget.push_back(damage);
  // enemyBody() accepts only the tag "enemy", so from here on hurtEnemy() and enemyVitals() pass
  // this monster over.
  monster.tag = "enemyPlayer";
  if (enemy检测) {
    Entity& detector = scene().instantiate(*enemy检测, &monster);
    detector.transform().localPosition = glm::vec3(0.0f);
    if (auto* detection = detector.getComponent<enemy目的地检测>())
      detection->Enemy目标检测(monster.getComponent<EnemyAI>(), damage, kDetectorEdge, kDetectorInterval, true);
  }
  if (auto* body = monster.getComponentInChildren<SkinnedMeshRenderer>()) body->setColour(kTurnedColour);
  if (tselfexplosion) {
    // Moved under the monster, the smoke no longer goes with the carrier when GoodsDe() destroys
    // it.
    tselfexplosion->transform().setParent(&monster);
    tselfexplosion->transform().localPosition = glm::vec3(0.0f);
  }
  if (auto* vitals = monster.getComponent<怪物属性>()) vitals->leaveAfter(kTurned);
  setEnabled(false);
}

}  // namespace zd
