/*
 * Turns deaths into coins: the scene's payer looks for a bounty on each dead monster, tests the
 * kind of death, and pays through the ledger.
 */
#include "game/economy/bounty.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/save_store/ledger.h"

namespace zd {

void MoneyEmeny::onCreate() { scene().system<BountyPayer>(); }

bool MoneyEmeny::paysFor(const MonsterDeath& death) {
  return death.monster.tag != "enemyPlayer" && death.kind != HitKind::HostileWeapon;
}

void MoneyEmeny::pay(bool kill) {
  if (paid_.value) return;
  // Set before the value check and the event, so a worthless object also counts as settled and a
  // repeated call cannot pay twice.
  paid_.value = true;
  if (moneyValue <= 0) return;
  Ledger::earn(LedgerReason::KillBounty, Money{moneyValue, 0});
  BattleEvents::of(scene()).bountyPaid.raise({entity(), moneyValue, kill});
}

BountyPayer::BountyPayer(Scene& scene)
    : deaths_(BattleEvents::of(scene).monsterDied.connect([](const MonsterDeath& death) {
        auto* bounty = death.monster.getComponent<MoneyEmeny>();
        if (bounty && MoneyEmeny::paysFor(death)) bounty->pay(true);
      })) {}

}  // namespace zd
