#pragma once
// PointerDragHandler: a UI control that follows a pointer from press to release (a slider, a
// joystick). The UI dispatch sends onPointerDown when a press lands on the control, then every
// move of that pointer as onPointerDrag wherever it goes, and onPointerUp at release (also when
// the control was disabled or deactivated meanwhile, so it can reset).

#include "engine/ui/pointer_event.h"

namespace zd {

class PointerDragHandler {
 public:
  virtual ~PointerDragHandler() = default;
  virtual void onPointerDown(const PointerEvent& event) = 0;
  virtual void onPointerDrag(const PointerEvent& event) = 0;
  virtual void onPointerUp(const PointerEvent& event) = 0;
};

}  // namespace zd
