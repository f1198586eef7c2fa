#pragma once
// WalletCounters: the coins and sapphires held, for the whole run. The save store loads them
// from the wallet file at each scene's creation and writes them back; the wallet (货币,
// game/economy) derives from this, so every component reads and changes them as 货币::Currency
// and 货币::Currency蓝宝石. They live here, below both, so the store needs nothing of the wallet.

namespace zd {

struct WalletCounters {
  static inline int Currency = 0;        // coins held
  static inline int Currency蓝宝石 = 0;  // sapphires held
};

}  // namespace zd
