#include "game/economy/zone_unlock.h"

#include "game/economy/wallet.h"

namespace zd {

namespace {

void open(const Ref<Entity>& entry) {
  if (entry) entry->setActive(true);
}

}  // namespace

void Initial关卡::fields(FieldVisitor& v) {
  field(v, "c", c, kRequired);
  field(v, "b", b, kRequired);
  field(v, "a", a, kRequired);
  field(v, "s", s, kRequired);
  field(v, "savesystem", savesystem, kRequired);
}

void Initial关卡::Up关卡() {
  const int coins = 货币::Currency;
  if (coins < 0) return;
  open(c);
  if (coins < kZoneBCoins) return;
  open(b);
  if (coins >= kZoneACoins && savesystem && savesystem->allocation.isB_boos) open(a);
}

}  // namespace zd
