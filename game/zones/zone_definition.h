#pragma once
// ZoneDefinition: what makes a battle scene a zone of its own, read from content/zones.json (which
// scripts/make_zones reads too, to write the scenes). Code that behaves per zone asks the record
// of the running scene, never its name; a scene the table does not list is no zone, and content
// that needs one fails to load.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace zd {

class ContentLoader;
class Scene;

// What opens the zone's entry in the lobby.
struct ZoneUnlock {
  int coins = -1;          // coins the player must hold; -1: the lobby's unlock never opens it
  bool zoneBBoss = false;  // the zone B boss must also have been beaten

  void fields(FieldVisitor& v) {
    field(v, "coins", coins);
    field(v, "zoneBBoss", zoneBBoss);
  }
  // Whether `coins` (none below 0 opens anything) and the boss flag open the entry.
  bool opens(int heldCoins, bool zoneBBossBeaten) const {
    return coins >= 0 && heldCoins >= 0 && heldCoins >= coins && (!zoneBBoss || zoneBBossBeaten);
  }
};

struct ZoneDefinition {
  std::string name;          // the zone's scene
  std::string title;         // shown on the battle's information strip
  std::string switchMethod;  // the switchScene method that enters it; "" when no control does
  ZoneUnlock unlock;
  bool zoneAObjectives = false;  // the house, the stones and their reward; monsters walk to the house
  bool zoneBObjectives = false;  // the boss that paid kills wake
  bool monstersKeepTemplateTargets = false;  // new monsters get no targets of the zone's
  bool endless = false;  // plays on past its victory and counts the time held
  std::string next;      // the zone the results' 下一区 leads to once open; "" for none

  void fields(FieldVisitor& v) {
    field(v, "name", name);
    field(v, "title", title);
    field(v, "switchMethod", switchMethod);
    field(v, "unlock", unlock);
    field(v, "zoneAObjectives", zoneAObjectives);
    field(v, "zoneBObjectives", zoneBObjectives);
    field(v, "monstersKeepTemplateTargets", monstersKeepTemplateTargets);
    field(v, "endless", endless);
    field(v, "next", next);
  }
};

struct ZoneTable {
  static constexpr const char* kFile = "zones";  // content/zones.json

  std::vector<ZoneDefinition> zones;

  void fields(FieldVisitor& v) { field(v, "zones", zones); }

  // The zone of that scene name, or null when it is no zone.
  const ZoneDefinition* find(std::string_view sceneName) const;
  // The endless zone, or null.
  const ZoneDefinition* endless() const;
  // The zone that switchScene's `method` enters, or null.
  const ZoneDefinition* enteredBy(std::string_view method) const;

  // The table of the content that built `scene`; throws ContentError when the file is missing or
  // broken, std::logic_error for a scene built in code without content.
  static const ZoneTable& of(const Scene& scene);
  static const ZoneTable& of(ContentLoader& content);
};

}  // namespace zd
