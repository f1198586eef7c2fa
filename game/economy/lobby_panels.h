#pragma once
// Switch大厅: shows and hides groups of lobby panels. Buttons call OnSwitch大厅s关 to hide every
// object of Switch大厅s and OnSwitch大厅s开 to show every object of Switchk开, in array order.
// No hooks.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace zd {

class Switch大厅 : public Component {
 public:
  std::vector<Ref<Entity>> Switch大厅s;  // hidden together
  std::vector<Ref<Entity>> Switchk开;    // shown together

  void fields(FieldVisitor& v) override;

  void OnSwitch大厅s关();
  void OnSwitch大厅s开();
};

}  // namespace zd
