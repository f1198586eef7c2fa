#pragma once
// 怪物属性: a monster's health, walking speed, health bar and death. Blows go through hurt(),
// which raises the hit and remembers the last blow that left the health at 0 or below; code may
// also set `hp` directly. The first fixed step that finds it at 0 or below stops the monster,
// plays its death, switches on its dissolve (zone A), raises the death once (with that last blow)
// and destroys it `enemydisappear` seconds later. A removal without that death (the no-spawn
// volume, the end of the scene) raises nothing, so it pays nothing and counts as no kill.
// Hooks: onCreate, onFixedStep, onDestroy.
//
// The live count 怪物难度::enemyvalue holds exactly the monsters the spawn director created that
// still exist: the director counts each one it creates (countInLiveTotal) and only those lower
// the count when destroyed. Boxes and bosses placed in a scene carry vitals but never touch it.

#include "engine/core/component.h"
#include "engine/core/fresh_on_copy.h"
#include "engine/ui/slider.h"
#include "game/events/battle_events.h"

namespace zd {

class 怪物属性 : public Component {
 public:
  static constexpr const char* kDeathBool = "死亡";

  float hp = 50.0f;              // current health; may go below 0
  float speed = 1.0f;            // the nav agent's speed, applied at creation
  float enemydisappear = 1.0f;   // seconds the dead body stays
  Ref<Slider> hpUI;              // the health bar; its maximum is the health at creation

  void fields(FieldVisitor& v) override {
    field(v, "hp", hp);
    field(v, "speed", speed);
    field(v, "enemydisappear", enemydisappear);
    field(v, "hpUI", hpUI);
  }
  void onCreate() override;
  void onFixedStep() override;
  void onDestroy() override;

  // Takes `amount` of health, dealt by `by` (null when nothing in the scene dealt it).
  void hurt(float amount, Entity* by, HitKind kind);
  // After `seconds` a monster still alive leaves the field, paying its bounty as it goes (a
  // monster turned to the player's side whose time runs out); a dead one is removed.
  void leaveAfter(float seconds);
  void LeaveField();

  // True until the death sequence has run.
  bool isdeath() const { return !dead_.value; }
  // Counts this monster in the live count once; the spawn director calls it for what it creates.
  void countInLiveTotal();
  bool countedInLiveTotal() const { return counted_.value; }

 private:
  void die();

  struct Blow {
    Ref<Entity> by;
    HitKind kind = HitKind::Direct;
  };

  FreshOnCopy<bool> dead_;     // the death sequence has run; a copy of a dead monster lives
  FreshOnCopy<bool> counted_;  // the live count holds this object; a new monster starts uncounted
  FreshOnCopy<Blow> lethal_;   // the last blow that left the health at 0 or below
};

}  // namespace zd
