/*
 * Pairs an item's name with its count and ties both to the keys used in saved lists.
 */
#include "game/persistence/goods_class.h"

#include <utility>

namespace zd {

GoodsClass::GoodsClass(std::string goodsName_, int goodsValue_)
    : goodsName(std::move(goodsName_)), goodsValue(goodsValue_) {}

void GoodsClass::fields(FieldVisitor& v) {
  field(v, "goodsName", goodsName);
  field(v, "goodsValue", goodsValue);
}

}  // namespace zd
