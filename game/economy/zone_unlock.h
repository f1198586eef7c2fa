#pragma once
// Initial关卡: opens the lobby's zone entries that the coins and progress allow. Up关卡 is called
// by a control of the lobby; it only ever activates entries. No hooks.
//   coins < 0 and nothing opened before: nothing; otherwise C; from 10000 coins also B; from
//   100000 coins with the zone-B boss beaten also A. A zone opened once is recorded in the store's
//   opened zones ("\关卡信息.json") and stays open when the coins fall again; S opens once the
//   record holds a victory in zone A.

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "game/save_store/save_system.h"

namespace zd {

class Initial关卡 : public Component {
 public:
  static constexpr int kZoneBCoins = 10000;
  static constexpr int kZoneACoins = 100000;

  Ref<Entity> c;  // entry to "C区"
  Ref<Entity> b;  // entry to "B区"
  Ref<Entity> a;  // entry to "A区"
  Ref<Entity> s;  // entry to "S区", open after a victory in zone A
  Ref<SaveSystem> savesystem;

  void fields(FieldVisitor& v) override;

  void Up关卡();
};

}  // namespace zd
