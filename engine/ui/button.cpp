#include "engine/ui/button.h"

namespace zd {

void Button::onPointerClick(const PointerEvent&) {
  if (interactable) invokeAll(onClick, *this);
}

}  // namespace zd
