#pragma once
// MoneyEmeny: the bounty of a monster or a breakable box. It pays moneyValue through the ledger once:
// when its object's death is a paid kill (paysFor), or when a living monster leaves the field
// (怪物属性::leaveAfter). A removal without either pays nothing. Each payment is raised as
// BattleEvents::bountyPaid. The scene's BountyPayer hears the deaths for every bounty.
// Hook: onCreate.

#include "engine/core/component.h"
#include "engine/core/fresh_on_copy.h"
#include "engine/core/scene_system.h"
#include "game/events/battle_events.h"

namespace zd {

class MoneyEmeny : public Component {
 public:
  int moneyValue = 0;  // coins the object is worth

  void fields(FieldVisitor& v) override { field(v, "moneyValue", moneyValue); }
  void onCreate() override;

  // A kill pays unless the dead was of the player's side or a hostile monster's weapon struck
  // the last blow.
  static bool paysFor(const MonsterDeath& death);
  // Pays once; later calls do nothing.
  void pay(bool kill);

 private:
  FreshOnCopy<bool> paid_;  // a copy (a new monster) starts unpaid
};

// Pays the bounty of every paid kill of its scene; the first bounty created makes it.
class BountyPayer : public SceneSystem {
 public:
  explicit BountyPayer(Scene& scene);

 private:
  Subscription deaths_;
};

}  // namespace zd
