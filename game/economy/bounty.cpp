#include "game/economy/bounty.h"

#include "engine/core/scene.h"
#include "game/save_store/ledger.h"

namespace zd {

// A scene being replaced destroys its living monsters: they pay nothing.
void MoneyEmeny::onDestroy() {
  if (scene().running()) Ledger::earn(LedgerReason::KillBounty, Money{moneyValue, 0});
}

}  // namespace zd
