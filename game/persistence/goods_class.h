#pragma once
// GoodsClass: one owned item kind, an entry of the inventory or of the chosen items. The name is
// the item's object name (lobby tile, battle template and bar slot bear the same one).

#include <string>

#include "engine/core/fields.h"

namespace zd {

struct GoodsClass {
  std::string goodsName;
  int goodsValue = 0;  // units owned (inventory) or carried into battle (chosen items)

  GoodsClass() = default;
  GoodsClass(std::string goodsName, int goodsValue);
  void fields(FieldVisitor& v);
};

}  // namespace zd
