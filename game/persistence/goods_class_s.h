#pragma once
// GoodsClassS: a list of item kinds in insertion order. Two records of this type exist: the
// inventory ("\物品信息.json", the save store's `goods`) and the chosen items
// ("\选择物品信息.json", built afresh from the item bar on every save).

#include <vector>

#include "engine/core/fields.h"
#include "game/persistence/goods_class.h"

namespace zd {

struct GoodsClassS {
  std::vector<GoodsClass> goodsList;

  GoodsClassS() = default;  // an empty list
  void fields(FieldVisitor& v);
};

}  // namespace zd
