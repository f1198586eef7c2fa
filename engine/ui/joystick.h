#pragma once
// Joystick: an on-screen stick. A pointer pressed inside its rectangle drags the handle; the
// offset from the rectangle's centre, over the radius (half the smaller side times handleRange),
// gives the input, at most 1 long. Input no longer than deadZone reads 0. With snapping on an axis,
// that axis reads -1, 0 or 1: 0 when the input points within 22.5 degrees of the other axis.
// Release (or losing the pointer) reads 0 again. Horizontal and vertical are in [-1, 1].

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/pointer_drag_handler.h"
#include "engine/ui/ui_rect.h"

namespace zd {

class Joystick : public Component, public PointerDragHandler {
 public:
  float handleRange = 1.0f;  // handle travel, in radii
  float deadZone = 0.0f;     // input length below which both axes read 0, in [0, 1]
  bool snapX = false;
  bool snapY = false;
  glm::vec4 handleColor{1.0f, 1.0f, 1.0f, 0.8f};

  void fields(FieldVisitor& v) override;
  void onDisable() override;

  float horizontal() const;
  float vertical() const;
  // The raw input vector (before dead zone and snapping) and where the handle is drawn.
  glm::vec2 input() const { return input_; }
  // Handle centre in the joystick's local space, and its radius: half the radius of the stick.
  glm::vec2 handlePosition(const UiRect& rect) const;
  float handleRadius(const UiRect& rect) const;
  bool held() const { return pointer_ >= 0; }

  // Sets the input from an offset in the joystick's local space (what a drag does).
  void setInputFromLocal(glm::vec2 localOffset, const UiRect& rect);

  void onPointerDown(const PointerEvent& event) override;
  void onPointerDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 private:
  float shaped(float value, bool snap) const;
  void follow(const PointerEvent& event);
  glm::vec2 input_{0.0f};
  int pointer_ = -1;  // the pointer holding the stick, -1 when free
};

}  // namespace zd
