#pragma once
// Slider: a value between minValue and maxValue set by dragging along its rectangle (left = min,
// right = max); a press on the track jumps there. Every change of the value, from a drag or from
// setValue, calls the onValueChanged bindings (with passValue: the new value).
// Drawn as its track (an Image on the entity, if any), a fill from the left edge to the value and
// a square handle at the value (see fillRect/handleRect).

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_drag_handler.h"
#include "engine/ui/ui_binding.h"
#include "engine/ui/ui_rect.h"

namespace zd {

class Slider : public Component, public PointerDragHandler {
 public:
  bool interactable = true;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;  // the value is rounded to an integer
  std::vector<UiBinding> onValueChanged;
  glm::vec4 fillColor{0.3f, 0.6f, 1.0f, 1.0f};
  glm::vec4 handleColor{1.0f};

  void fields(FieldVisitor& v) override;
  void checkContent(ContentCheck& check) const override { checkAll(onValueChanged, check, "onValueChanged"); }
  void onCreate() override;  // brings a value from content into the range, silently

  float value() const { return value_; }
  // Clamps to the range (and rounds with wholeNumbers); calls the bindings when it changed.
  void setValue(float value);
  float normalizedValue() const;  // 0 at minValue, 1 at maxValue

  // Drawing, in the slider's local rectangle `rect` (RectTransform::rect()).
  UiRect fillRect(const UiRect& rect) const;    // from the left edge to the value
  UiRect handleRect(const UiRect& rect) const;  // a square as high as the track, centred on the value

  void onPointerDown(const PointerEvent& event) override;
  void onPointerDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent&) override {}

 private:
  float clamped(float value) const;
  void setFromScreen(glm::vec2 screen);
  float value_ = 0.0f;
};

}  // namespace zd
