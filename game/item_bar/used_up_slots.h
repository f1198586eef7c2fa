#pragma once
// UsedUpSlots: on a battle's item bar (next to its Goods), draws the slots whose item is used up
// (count 0) with their icon in `usedUpColor`, and shows `hint` while the bar holds slots and every
// one of them is used up. The hint lies outside the slots (above the bar) so it covers none.
// A slot whose count rises again gets the slot template's colour back. Hook: onFrame.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace zd {

class UsedUpSlots : public Component {
 public:
  Ref<Entity> hint;                                // shown while every slot is used up
  glm::vec4 usedUpColor{0.42f, 0.42f, 0.42f, 0.75f};  // the icon's tint while its item is used up

  void fields(FieldVisitor& v) override {
    field(v, "hint", hint, kRequired);
    field(v, "usedUpColor", usedUpColor);
  }
  void onFrame() override;
};

}  // namespace zd
