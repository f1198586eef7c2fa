#pragma once
// Ledger: the one way the coins and sapphires change. Every earning and spending names its
// reason; each change that moves a balance writes the wallet file "\信息.json" (in the
// background, through SaveFile) and then tells every listener, once. A spend larger than a balance
// changes nothing and returns false. The balances stay readable as the counters
// 货币::Currency and 货币::Currency蓝宝石 (WalletCounters); nothing else assigns them.
//
// Listeners connect with a handle (engine/core/signal.h): keep it as a member, and the listener
// leaves when its owner goes. They are told after the counters and the file write are done.

#include <functional>

#include "engine/core/signal.h"

namespace zd {

enum class LedgerReason {
  KillBounty,   // a monster's or a field box's bounty
  Box,          // the extra pay-out of a broken reward box
  Chest,        // the lobby's treasure chest
  Video,        // a rewarded video's box
  Achievement,  // a claimed achievement
  ZoneReward,   // a zone's victory reward
  Purchase,     // items bought with coins
  Unlock,       // a shop offer unlocked with sapphires
  Load,         // the balances read from the wallet file
};

struct Money {
  int coins = 0;
  int sapphires = 0;
};

struct LedgerChange {
  LedgerReason reason;
  Money delta;    // what moved: positive earned, negative spent
  Money balance;  // the balances after the change
};

class Ledger {
 public:
  using Listener = std::function<void(const LedgerChange&)>;

  // Adds both amounts (neither may be negative: a negative amount is logged and nothing moves).
  // Nothing to add writes and tells nothing. A balance stops at the largest int.
  static void earn(LedgerReason reason, Money amount);
  // Takes both amounts when both balances cover them (a balance equal to the amount is enough);
  // otherwise, or for a negative amount, changes nothing and returns false.
  static bool spend(LedgerReason reason, Money amount);

  [[nodiscard]] static Subscription connect(Listener listener);

  // The wallet file: load() sets the balances from it; a missing file is created from the
  // balances held, a damaged one is moved aside (SaveFile) and then created the same way.
  static void load();
  static void save();

 private:
  static void change(LedgerReason reason, Money delta);
};

}  // namespace zd
