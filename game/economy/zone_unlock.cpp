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
  ZoneProgress opened = savesystem ? savesystem->zones : ZoneProgress{};
  opened.B区 = opened.B区 || coins >= kZoneBCoins;
  opened.A区 = opened.A区 || (coins >= kZoneACoins && savesystem && savesystem->allocation.isB_boos);
  if (savesystem && opened != savesystem->zones) {
    savesystem->zones = opened;
    savesystem->SaveZones();
  }
  if (coins < 0 && !opened.B区) return;
  open(c);
  if (opened.B区) open(b);
  if (opened.A区) open(a);
  if (opened.S区) open(s);
}

}  // namespace zd
