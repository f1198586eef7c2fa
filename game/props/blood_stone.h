#pragma once
// Prop血石: the blood stone. It lies upright where it lands and holds every hostile monster that
// touches its trigger: the monster is put on the stone and loses one "enemy" entry of its attack
// list on entering and one on trying to leave, when it is put back. It never ends; it goes only
// with its carrier. Hooks: onFirstFrame, onTriggerEnter, onTriggerExit.

#include "game/props/prop.h"

namespace zd {

class Prop血石 : public Prop {
 public:
  std::string summary() const override;
  void onFirstFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void holdAtStone(Entity& monster);
};

// Removes the first "enemy" entry of the monster's attack target list, if it has one.
void forgetOneEnemy(Entity& monster);

}  // namespace zd
