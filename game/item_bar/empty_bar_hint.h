#pragma once
// EmptyBarHint: on a battle's item bar (next to its Goods), shows `hint` while the bar holds no
// slot, so a player who chose no items learns where items come from, and hides it as soon as a
// slot is there (slots used up are UsedUpSlots' concern). Hook: onFrame.

#include "engine/core/component.h"

namespace zd {

class EmptyBarHint : public Component {
 public:
  Ref<Entity> hint;  // the text shown over the empty bar

  void fields(FieldVisitor& v) override { field(v, "hint", hint, kRequired); }
  void onFrame() override;
};

}  // namespace zd
