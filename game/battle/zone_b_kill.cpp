#include "game/battle/zone_b_kill.h"

#include "engine/core/entity.h"
#include "game/battle/zone_b_boss_task.h"
#include "game/economy/bounty.h"

namespace zd {

void B区task::onDestroy() {
  const MoneyEmeny* bounty = entity().getComponent<MoneyEmeny>();
  if (bounty && bounty->moneyValue > 0) ++B区tasks::enemyDeatkValue;
}

}  // namespace zd
