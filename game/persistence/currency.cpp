/*
 * Carries the two wallet counters to and from their saved keys.
 */
#include "game/persistence/currency.h"

namespace zd {

Currency::Currency(int 存储币_, int 存储蓝宝石_) : 存储币(存储币_), 存储蓝宝石(存储蓝宝石_) {}

void Currency::fields(FieldVisitor& v) {
  field(v, "存储币", 存储币);
  field(v, "存储蓝宝石", 存储蓝宝石);
}

}  // namespace zd
