#pragma once
// Currency: the wallet snapshot kept in "\信息.json". Built from the wallet's two static counters,
// coins first; never scene content.

#include "engine/core/fields.h"

namespace zd {

struct Currency {
  int 存储币 = 0;      // coins held
  int 存储蓝宝石 = 0;  // sapphires held

  Currency() = default;
  Currency(int 存储币, int 存储蓝宝石);
  void fields(FieldVisitor& v);
};

}  // namespace zd
