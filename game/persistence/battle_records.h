#pragma once
// BattleRecords: the best result of each battle scene, kept across restarts in "\战绩信息.json":
// the most stars a zone's battle has earned and the longest the endless mode has been held. A
// missing or damaged file reads as no record yet (a damaged one is moved aside by SaveFile).

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace zd {

struct ZoneRecord {
  std::string zone;  // the battle scene's name
  int stars = 0;     // the most stars earned there, 0 to 3
  int seconds = 0;   // the longest time held, in battle seconds (the endless mode shows it)

  void fields(FieldVisitor& v);
};

struct BattleRecords {
  std::vector<ZoneRecord> zones;

  void fields(FieldVisitor& v);

  static BattleRecords load();
  void save();
  // The zone's record, added empty when there is none.
  ZoneRecord& of(const std::string& zone);
  // The zone's record, or an empty one.
  ZoneRecord find(const std::string& zone) const;
};

}  // namespace zd
