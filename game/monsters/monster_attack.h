#pragma once
// 怪物攻击: a monster's attack by tag. Its sensor (a trigger on the monster's root) engages any
// body whose tag is in the target list and is one of the engageable tags: the first one becomes
// the locked target (`transfor`), the monster walks to it, the weapon is told the tag to hit and
// the attack clip starts. Hooks: onCreate, onTriggerEnter/Stay/Exit. The flying sensor
// (Feature飞龙检测) reuses sensorEnter and sensorExit with its own navigation.
//
// The sensor reacts to bodies: reports of other triggers (another monster's sensor, a weapon)
// are skipped, so a monster engages what reaches its sensor, not what its body brushes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace zd {

class EnemyAI;
class Enemyisattack;

class 怪物攻击 : public Component {
 public:
  static constexpr float kRetrySeconds = 2.0f;
  static constexpr const char* kAttackBool = "攻击";

  Ref<Animator> animatorenemy;          // the animator of this object
  std::vector<std::string> attacktarget;  // tags attacked, in the order added; may repeat
  Ref<Enemyisattack> enemyisattack;     // the weapon, set in the template
  Ref<Entity> transfor;                 // the locked target; a destroyed one counts as unset
  Ref<EnemyAI> enemyAI;                 // the navigation of this object
  float timing = 0.0f;                  // seconds towards the next retry of the sensor

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  // True for "enemy", "BuildingPlayer" and "enemyPlayer".
  static bool engageableTag(std::string_view tag);
  bool listed(std::string_view tag) const;
  // The enter and exit rules for `object`, steering `ai` (this monster's or a flying sensor's).
  void sensorEnter(Entity& object, EnemyAI* ai);
  void sensorExit(Entity& object, EnemyAI* ai);
  // Locks on when nothing is locked, points the weapon at the object's tag, starts the attack.
  void engage(Entity& object, EnemyAI* ai);
  bool attacking() const;
};

}  // namespace zd
