#pragma once
// PlayerGoods: one item kind on the item bar: its template, its icon and how many are left.
// Held through std::shared_ptr: the battle initialiser's array, the bar's goodsList and the
// placement component's current item share one record, so a count changed through one holder
// is seen by all and is what the save store writes back. Never written to a file itself.

#include <string>

#include "engine/core/entity.h"
#include "engine/core/fields.h"

namespace zd {

struct PlayerGoods {
  Ref<Entity> goods;   // the item's template; its name is the item's name
  std::string image;   // the icon's sprite name
  int goodsValue = 0;  // how many of the item are left

  void fields(FieldVisitor& v) {
    field(v, "goods", goods);
    field(v, "image", image);
    field(v, "goodsValue", goodsValue);
  }
  // The name of the template, "" while it is unset.
  std::string name() const { return goods ? goods->name : std::string(); }
  // What the player is told on trying to use the item when none is left.
  std::string usedUpNotice() const { return name() + " 用完了"; }
};

}  // namespace zd
