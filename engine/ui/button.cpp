/*
 * While interactable, a click gives its feedback first, then runs the onClick bindings.
 */
#include "engine/ui/button.h"

#include "engine/ui/click_feedback.h"

namespace zd {

void Button::onPointerClick(const PointerEvent&) {
  if (!interactable) return;
  ClickFeedback::give();
  invokeAll(onClick, *this);
}

}  // namespace zd
