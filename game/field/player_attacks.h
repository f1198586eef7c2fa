#pragma once
// PlayerAttacks: the placement component. Each press of the drop control puts one of the item
// selected on the item bar onto the field: the count falls by one (the record is shared with the
// bar and the save store) and the item is created inside a new carrier, a body that the props
// treat as their parent, 1 unit ahead on z of this object. It also pulses the aiming reticle:
// its scale grows from 1 to 1.2 in steps of 0.01 per fixed step and shrinks back.
// Hook: onFixedStep (the pulse).

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "game/item_bar/selected_item.h"

namespace zd {

class PlayerAttacks : public SelectedItem {
 public:
  static constexpr float kPulseStep = 0.01f;  // scale per fixed step
  static constexpr float kPulseTop = 1.2f;
  static constexpr const char* kNothingToDrop = "没有出战道具";

  Ref<Entity> gameObj;             // the carrier template
  float size = kPulseStep;         // the reticle's scale step per fixed step
  bool ani准星 = false;            // the reticle pulse is running
  Ref<RectTransform> rectTransform;  // the reticle being pulsed

  void fields(FieldVisitor& v) override;
  void onFixedStep() override;

  // Drops one of the current item. Refused with the log line "钱不够" and a toast when none is
  // left, and with a toast when the bar holds nothing.
  void Attack();
  // Starts (or restarts from 1) the pulse on the reticle `reticle` (an entity with a RectTransform).
  void Ani准星(Entity* reticle);
};

}  // namespace zd
