#pragma once
// Toggle: an on/off switch. A click flips it while interactable. Every change of isOn, from a
// click or from setIsOn, calls the onValueChanged bindings (with passValue: 1 on, 0 off), as the
// common engines do; setIsOnWithoutNotify changes it silently. A state label, where set, names
// the state in words ("音效：开" / "音效：关") from the first frame on. Hooks: onFirstFrame,
// onPointerClick.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_binding.h"

namespace zd {

class Toggle : public Component {
 public:
  bool interactable = true;
  std::vector<UiBinding> onValueChanged;
  glm::vec4 checkColor{0.196f, 0.196f, 0.196f, 1.0f};  // the check mark drawn while on
  Ref<Text> stateLabel;  // shows onLabel or offLabel, or none
  std::string onLabel;
  std::string offLabel;

  void fields(FieldVisitor& v) override;
  void checkContent(ContentCheck& check) const override { checkAll(onValueChanged, check, "onValueChanged"); }
  void onFirstFrame() override { showState(); }
  void onPointerClick(const PointerEvent& event) override;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);  // calls the bindings when the state changes
  void setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
  }

 private:
  void showState();

  bool isOn_ = true;
};

}  // namespace zd
