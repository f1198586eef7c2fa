#pragma once
// AttackSensor: a monster's attack sensor on a child object of its own (so that it can sit on a
// physics layer apart from the body: sensors then never pair with the ground or with each other).
// It hands every report of its trigger to the 怪物攻击 of the monster, as if the sensor were on
// the monster's root. Hooks: onCreate, onTriggerEnter/Stay/Exit.

#include "engine/core/component.h"

namespace zd {

class 怪物攻击;

class AttackSensor : public Component {
 public:
  Ref<怪物攻击> attack;  // the monster's attack: the nearest one above, found at creation

  void fields(FieldVisitor& v) override { field(v, "attack", attack); }
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace zd
