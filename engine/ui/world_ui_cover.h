#pragma once
// WorldUiCover: marks a panel or control of the scene's screens (a top bar, an information strip,
// an item bar, a joystick, a dialog) that the UI of objects in the world must not show through or
// over: a world canvas (the health bar over a building or a monster) any of whose drawn elements
// overlaps a shown, marked panel is left out of the drawing and of pointer dispatch for that
// frame. The panel's own translucency then shows the world beneath it, never a bar. Marks of the
// world drawn on the screen (an aiming reticle) stay unmarked, so the bars they pass over show.

#include "engine/core/component.h"

namespace zd {

class WorldUiCover : public Component {};

}  // namespace zd
