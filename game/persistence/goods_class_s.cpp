/*
 * Ties the item list to the one key its records share.
 */
#include "game/persistence/goods_class_s.h"

namespace zd {

void GoodsClassS::fields(FieldVisitor& v) { field(v, "goodsList", goodsList); }

}  // namespace zd
