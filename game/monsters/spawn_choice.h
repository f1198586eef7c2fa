#pragma once
// 怪物生长概率: one weighted choice of a spawn pool, authored in the scene.

#include "engine/core/entity.h"
#include "engine/core/fields.h"

namespace zd {

struct 怪物生长概率 {
  Ref<Entity> enemy;  // the monster template
  int range = 1;      // the weight, authored 1 to 10; 0 or below adds nothing to the draw table

  void fields(FieldVisitor& v) {
    field(v, "enemy", enemy, kRequired);
    field(v, "range", range);
  }
};

}  // namespace zd
