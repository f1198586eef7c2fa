/*
 * Calls show() only when the screen's orientation differs from the one last shown.
 */
#include "engine/ui/portrait_switch.h"

#include "engine/ui/canvas.h"

namespace zd {

void PortraitSwitch::onCreate() {
  // Capture comes first, since show(true) overwrites the landscape values.
  captured_ = captureLandscape();
  follow();
}

void PortraitSwitch::follow() {
  if (!captured_ || Canvas::portrait() == portraitShown_) return;
  portraitShown_ = Canvas::portrait();
  show(portraitShown_);
}

}  // namespace zd
