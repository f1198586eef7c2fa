#pragma once
// 怪物时间数量: one time node of the spawn timeline: from battle second 时间节点 on, monsters are
// owed at 怪物数量 thousandths per tick and drawn from the pool Getenemy.

#include <cstdint>
#include <vector>

#include "game/monsters/spawn_choice.h"

namespace zd {

struct 怪物时间数量 {
  std::vector<怪物生长概率> Getenemy;  // the pool, in authored order
  int 时间节点 = 0;                    // battle second at which the node applies
  std::uint8_t 怪物数量 = 0;           // spawn rate, authored 1 to 100

  void fields(FieldVisitor& v) {
    field(v, "Getenemy", Getenemy);
    field(v, "时间节点", 时间节点);
    field(v, "怪物数量", 怪物数量);
  }
};

}  // namespace zd
