#pragma once
// PointerEvent: one pointer's press, drag, release or click as the UI dispatch delivers it.
// Positions are screen pixels from the window's bottom-left corner, y up (the window layer flips
// its y-down coordinates). Pointer 0 is the mouse; touch fingers use further ids.

#include <glm/glm.hpp>

namespace zd {

struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.0f};       // where the pointer is now
  glm::vec2 pressPosition{0.0f};  // where it went down
};

}  // namespace zd
