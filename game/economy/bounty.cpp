#include "game/economy/bounty.h"

#include "game/economy/wallet.h"

namespace zd {

void MoneyEmeny::onDestroy() { 货币::Currency += moneyValue; }

}  // namespace zd
