#pragma once
// Canvas: the root of a UI tree. Its entity's descendants with a RectTransform are laid out in
// the canvas' space and drawn in hierarchy order (parent before children, children in order), so
// later siblings and deeper children are on top. Canvases inside objects of the world (a health
// bar's canvas in a building or a monster) are drawn before, so under, those at the scene's root.
//
// Scaling: the reference resolution (a landscape phone, 1920x1080) is turned to the screen's
// orientation and fitted into the screen whole: on a screen taller than wide the reference counts
// as 1080x1920, so its short side meets the screen's short side and a phone held upright shows
// controls at the size a phone held sideways does. scale = min(screen.x / turned.x, screen.y /
// turned.y); on a landscape screen that is the plain fit. The canvas rectangle covers the whole
// screen, screen / scale units, so on a wider (taller) screen the canvas is wider (taller) than
// the reference and an element anchored to an edge follows that edge. Elements laid out for the
// landscape canvas take a second layout for upright screens from a PortraitLayout.
//
// The screen size is the window's drawable size in pixels, shared by every canvas; the window
// layer sets it at start and on every resize. Headless runs keep the default, the reference size.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace zd {

class Canvas : public Component {
 public:
  static constexpr glm::vec2 kDefaultReference{1920.0f, 1080.0f};

  glm::vec2 referenceResolution = kDefaultReference;  // reference pixels

  void fields(FieldVisitor& v) override { field(v, "referenceResolution", referenceResolution); }

  // Screen pixels per reference pixel for the current screen size.
  float scaleFactor() const { return scaleFactorFor(referenceResolution); }
  // The canvas' frame: local origin at the screen's centre, rectangle covering the screen.
  UiFrame frame() const { return frameFor(referenceResolution); }

  static float scaleFactorFor(glm::vec2 reference);
  static UiFrame frameFor(glm::vec2 reference);

  // A size without area (a minimised window) is ignored.
  static void setScreenSize(glm::vec2 pixels);
  static glm::vec2 screenSize();
  // The screen is taller than wide (a phone held upright).
  static bool portrait();

 private:
  static inline glm::vec2 screenSize_ = kDefaultReference;
};

}  // namespace zd
