#pragma once
// Button: calls its onClick bindings when clicked (press and release on it) while interactable.
// Uses the pointer-click hook.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_binding.h"

namespace zd {

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<UiBinding> onClick;

  void fields(FieldVisitor& v) override {
    field(v, "interactable", interactable);
    field(v, "onClick", onClick);
  }
  void checkContent(ContentCheck& check) const override { checkAll(onClick, check, "onClick"); }
  void onPointerClick(const PointerEvent& event) override;
};

}  // namespace zd
