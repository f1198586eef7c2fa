/*
 * Keeps one record per zone in a list searched by name, which is loaded and saved as a whole.
 * Changes reach the file only through save().
 */
#include "game/persistence/battle_records.h"

#include <algorithm>

#include "game/persistence/save_file.h"

namespace zd {

void ZoneRecord::fields(FieldVisitor& v) {
  field(v, "zone", zone);
  field(v, "stars", stars);
  field(v, "seconds", seconds);
}

void BattleRecords::fields(FieldVisitor& v) { field(v, "zones", zones); }

BattleRecords BattleRecords::load() {
  return SaveFile::read<BattleRecords>(SaveFile::path(SaveFile::k战绩信息)).value_or(BattleRecords{});
}

void BattleRecords::save() { SaveFile::write(SaveFile::path(SaveFile::k战绩信息), *this); }

// The reference points into the vector, so a later call that adds a zone can invalidate it; finish
// with one record before asking for the next.
ZoneRecord& BattleRecords::of(const std::string& zone) {
  auto it = std::find_if(zones.begin(), zones.end(), [&](const ZoneRecord& r) { return r.zone == zone; });
  if (it != zones.end()) return *it;
  zones.push_back(ZoneRecord{zone});
  return zones.back();
}

// Returns a copy and adds nothing to the list, so edits to the result are not saved.
ZoneRecord BattleRecords::find(const std::string& zone) const {
  auto it = std::find_if(zones.begin(), zones.end(), [&](const ZoneRecord& r) { return r.zone == zone; });
  return it != zones.end() ? *it : ZoneRecord{zone};
}

}  // namespace zd
