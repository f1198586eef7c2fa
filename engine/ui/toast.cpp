/*
 * Takes at most one message a frame, counts its time down and matches the panel's active state to
 * whether text is held.
 */
#include "engine/ui/toast.h"

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace zd {

void ToastBoard::onFrame() {
  if (std::optional<std::string> message = Toasts::take()) {
    shown_ = std::move(*message);
    // A new message restarts the full time, even while another is up.
    left_ = seconds;
    if (panel)
      if (Text* text = panel->getComponentInChildren<Text>(true)) text->text = shown_;
  } else if (left_ > 0.0f) {
    left_ -= Time::unscaledDelta();
    if (left_ <= 0.0f) shown_.clear();
  }
  const bool up = !shown_.empty();
  if (panel && panel->activeSelf() != up) panel->setActive(up);
}

}  // namespace zd
