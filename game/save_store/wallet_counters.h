#pragma once
// WalletCounters: the coins and sapphires held, for the whole run. Every component reads them as
// 货币::Currency and 货币::Currency蓝宝石 (the wallet, game/economy, derives from this); only the
// ledger (ledger.h) changes them, so every change is saved and heard. They live here, with the
// ledger, below every floor that earns or spends.

namespace zd {

struct WalletCounters {
  static inline int Currency = 0;        // coins held
  static inline int Currency蓝宝石 = 0;  // sapphires held
};

}  // namespace zd
