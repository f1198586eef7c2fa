#pragma once
// Initial关卡: opens the lobby's zone entries that the coins and progress allow. Up关卡 is called
// by a control of the lobby; it only ever activates entries. No hooks.
//   Each zone's unlock rule is its record's (content/zones.json: B from 10000 coins, A from
//   100000 coins with the zone-B boss beaten, S never by coins). A zone its rule opens is
//   recorded in the store's opened zones ("\关卡信息.json") and stays open when the coins fall
//   again; S is recorded by a victory in zone A. C opens from 0 coins, or once B has been opened.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "game/save_store/save_system.h"

namespace zd {

struct ZoneTable;

// Whether the lobby's entry to `zone` stands open with `coins` held, the zone B boss flag and the
// zones recorded as opened: B, A and S by their rule or their record, C by its rule or once B is
// open. A zone of no such entry (the endless mode, the training ground) is open; an unknown one is not.
bool zoneOpen(const ZoneTable& zones, std::string_view zone, const ZoneProgress& opened, int coins, bool bossBeaten);

class Initial关卡 : public Component {
 public:
  Ref<Entity> c;  // entry to "C区"
  Ref<Entity> b;  // entry to "B区"
  Ref<Entity> a;  // entry to "A区"
  Ref<Entity> s;  // entry to "S区", open after a victory in zone A
  Ref<SaveSystem> savesystem;

  void fields(FieldVisitor& v) override;
  void checkContent(ContentCheck& check) const override;  // every entry's zone is in zones.json

  void Up关卡();

 private:
  static constexpr std::array<const char*, 4> kZones = {"C区", "B区", "A区", "S区"};
};

}  // namespace zd
