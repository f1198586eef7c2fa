/*
 * Works out which lobby entries stand open and records newly earned zones. Up关卡 merges what the
 * rules grant now into a copy of the stored record, saves the copy if it differs, and then asks
 * zoneOpen about each entry using that copy.
 */
#include "game/economy/zone_unlock.h"

#include <string>

#include "engine/core/content_check.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/economy/wallet.h"
#include "game/zones/zone_definition.h"

namespace zd {

namespace {

void open(const Ref<Entity>& entry) {
  if (entry) entry->setActive(true);
}

}  // namespace

// With B recorded and the coins down to 500, B stays open, and C is open through it whatever its
// own rule says. The recursion is one level deep, since the B branch returns without calling
// again.
bool zoneOpen(const ZoneTable& zones, std::string_view zone, const ZoneProgress& opened, int coins, bool bossBeaten) {
  const ZoneDefinition* record = zones.find(zone);
  if (!record) return false;
  const bool earned = record->unlock.opens(coins, bossBeaten);
  if (zone == "B区") return earned || opened.B区;
  if (zone == "A区") return earned || opened.A区;
  if (zone == "S区") return earned || opened.S区;
  if (zone == "C区") return earned || zoneOpen(zones, "B区", opened, coins, bossBeaten);
  return true;
}

void Initial关卡::fields(FieldVisitor& v) {
  field(v, "c", c, kRequired);
  field(v, "b", b, kRequired);
  field(v, "a", a, kRequired);
  field(v, "s", s, kRequired);
  field(v, "savesystem", savesystem, kRequired);
}

void Initial关卡::checkContent(ContentCheck& check) const {
  for (const char* zone : kZones)
    if (!ZoneTable::of(check.content()).find(zone)) check.fail("", std::string("no zone \"") + zone + "\" in zones.json");
}

void Initial关卡::Up关卡() {
  const ZoneTable& zones = ZoneTable::of(scene());
  const int coins = 货币::Currency;
  const bool bossBeaten = savesystem && savesystem->allocation.isB_boos;
  auto earned = [&](const char* zone) {
    const ZoneDefinition* record = zones.find(zone);
    // Only a scene built in code gets here without the zone: content without it does not load.
    if (!record) Log::write("Initial关卡: no zone \"{0}\" in zones.json; its entry stays as it is", zone);
    return record && record->unlock.opens(coins, bossBeaten);
  };
  ZoneProgress opened = savesystem ? savesystem->zones : ZoneProgress{};
  // The record is tested first, so a zone already opened skips its rule and can't be withdrawn by
  // it.
  opened.B区 = opened.B区 || earned("B区");
  opened.A区 = opened.A区 || earned("A区");
  opened.S区 = opened.S区 || earned("S区");
  // Without a save system the merged copy still decides the entries, but only for this call.
  if (savesystem && opened != savesystem->zones) {
    savesystem->zones = opened;
    savesystem->SaveZones();
  }
  auto isOpen = [&](const char* zone) { return zoneOpen(zones, zone, opened, coins, bossBeaten); };
  // While C is closed the other entries are left untouched, even those recorded as open.
  if (!isOpen("C区")) return;
  open(c);
  if (isOpen("B区")) open(b);
  if (isOpen("A区")) open(a);
  if (isOpen("S区")) open(s);
}

}  // namespace zd
