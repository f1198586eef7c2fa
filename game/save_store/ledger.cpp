/*
 * Moves coins and sapphires while keeping the counters, the wallet file and the listeners in step.
 * earn() and spend() check the amounts and pass a signed delta to change(), which updates both
 * counters, saves and then raises one signal. load() goes its own way: it sets the counters from
 * the file and raises the signal without writing back.
 */
#include "game/save_store/ledger.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/log.h"
#include "game/persistence/currency.h"
#include "game/persistence/save_file.h"
#include "game/save_store/wallet_counters.h"

namespace zd {

namespace {

// A function-local static is built on first use, so a listener may connect however early it is
// created.
Signal<const LedgerChange&>& changes() {
  static Signal<const LedgerChange&> signal;
  return signal;
}

int saturatedSum(int balance, int delta) {
  const long long sum = static_cast<long long>(balance) + delta;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// One negative half refuses the whole amount. Unchecked, spending -5 coins would pass the balance
// test and add 5.
bool negative(Money amount, const char* what, LedgerReason reason) {
  if (amount.coins >= 0 && amount.sapphires >= 0) return false;
  Log::write("Ledger: refused to {0} {1} coins and {2} sapphires (reason {3})", what, amount.coins, amount.sapphires,
             static_cast<int>(reason));
  return true;
}

}  // namespace

void Ledger::earn(LedgerReason reason, Money amount) {
  if (negative(amount, "earn", reason)) return;
  change(reason, amount);
}

bool Ledger::spend(LedgerReason reason, Money amount) {
  if (negative(amount, "spend", reason)) return false;
  // Both balances are tested before either moves, so a price is never half paid.
  if (amount.coins > WalletCounters::Currency || amount.sapphires > WalletCounters::Currency蓝宝石) return false;
  change(reason, Money{-amount.coins, -amount.sapphires});
  return true;
}

Subscription Ledger::connect(Listener listener) { return changes().connect(std::move(listener)); }

void Ledger::load() {
  const std::string path = SaveFile::path(SaveFile::k信息);
  if (auto record = SaveFile::read<Currency>(path)) {
    // Taken before the counters are overwritten: 100 held and 40 in the file gives -60.
    const Money delta{record->存储币 - WalletCounters::Currency, record->存储蓝宝石 - WalletCounters::Currency蓝宝石};
    WalletCounters::Currency = record->存储币;
    WalletCounters::Currency蓝宝石 = record->存储蓝宝石;
    if (delta.coins != 0 || delta.sapphires != 0)
      changes().raise(
          LedgerChange{LedgerReason::Load, delta, Money{WalletCounters::Currency, WalletCounters::Currency蓝宝石}});
    return;
  }
  save();
}

void Ledger::save() {
  Currency record(WalletCounters::Currency, WalletCounters::Currency蓝宝石);
  SaveFile::write(SaveFile::path(SaveFile::k信息), record);
}

void Ledger::change(LedgerReason reason, Money delta) {
  const Money before{WalletCounters::Currency, WalletCounters::Currency蓝宝石};
  WalletCounters::Currency = saturatedSum(before.coins, delta.coins);
  WalletCounters::Currency蓝宝石 = saturatedSum(before.sapphires, delta.sapphires);
  // What really moved after the clamp: a balance 3 below INT_MAX that earns 10 reports 3.
  const Money moved{WalletCounters::Currency - before.coins, WalletCounters::Currency蓝宝石 - before.sapphires};
  if (moved.coins == 0 && moved.sapphires == 0) return;
  save();
  changes().raise(LedgerChange{reason, moved, Money{WalletCounters::Currency, WalletCounters::Currency蓝宝石}});
}

}  // namespace zd
