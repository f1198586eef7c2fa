#pragma once
// Enemyisattack: a monster's weapon, a trigger on a direct child of the monster's root that the
// attack clip swings in and out. Each entry into a body of the tag it is pointed at is one hit of
// `attack`: on a monster's health or a building's, as a blow of the weapon's monster (its side
// decides whether a kill pays the victim's bounty).
// Hook: onTriggerEnter (other triggers, such as sensors, are not bodies and take no hits).

#include <string>

#include "engine/core/component.h"

namespace zd {

class Enemyisattack : public Component {
 public:
  float attack = 10.0f;      // damage per hit
  std::string attacktarget;  // the tag hit now; set by the monster's attack

  void fields(FieldVisitor& v) override {
    field(v, "attack", attack);
    field(v, "attacktarget", attacktarget);
  }
  void onTriggerEnter(Collider& other) override;

 private:
  void hitMonster(Entity& victim);
  void hitBuilding(Entity& building);
};

}  // namespace zd
