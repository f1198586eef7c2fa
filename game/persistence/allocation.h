#pragma once
// Allocation: the settings record ("\配置信息.json"), held by the save store as `allocation`.
// A record read from a file starts from the type's defaults (false, false, 0), not from the
// constructor below: a key the text lacks reads as 0 or false.

#include "engine/core/fields.h"

namespace zd {

struct Allocation {
  bool isB_boos = false;       // the boss of zone "B区" has been beaten
  bool isaudio = false;        // the sound toggle's state
  int advertisementValue = 0;  // rewarded advertisements still available today

  Allocation() = default;
  explicit Allocation(bool isaudio);  // 10 advertisements, boss not beaten
  void fields(FieldVisitor& v);
};

}  // namespace zd
