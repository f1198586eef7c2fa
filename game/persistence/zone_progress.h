#pragma once
// ZoneProgress: the zones the player has opened ("\关卡信息.json"), so that a zone's entry stays
// open once earned whatever the coins do later. The lobby's zone unlocking records B and A as
// its rule opens them; a victory in zone A records S.

#include "engine/core/fields.h"

namespace zd {

struct ZoneProgress {
  bool B区 = false;  // opened by 10000 coins
  bool A区 = false;  // opened by 100000 coins with the zone B boss beaten
  bool S区 = false;  // opened by a victory in zone A

  void fields(FieldVisitor& v);
  bool operator==(const ZoneProgress&) const = default;
};

}  // namespace zd
