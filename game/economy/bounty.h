#pragma once
// MoneyEmeny: the bounty of a monster or a breakable box. When its object is destroyed during
// play it pays moneyValue through the ledger (a scene being replaced pays nothing). Code that
// removes a monster without a reward sets moneyValue to 0 first. Hook: onDestroy.

#include "engine/core/component.h"

namespace zd {

class MoneyEmeny : public Component {
 public:
  int moneyValue = 0;  // coins the object is worth

  void fields(FieldVisitor& v) override { field(v, "moneyValue", moneyValue); }
  void onDestroy() override;
};

}  // namespace zd
