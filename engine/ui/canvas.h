#pragma once
// Canvas: the root of a UI tree. Its entity's descendants with a RectTransform are laid out in
// the canvas' space and drawn in hierarchy order (parent before children, children in order), so
// later siblings and deeper children are on top. Canvases inside objects of the world (a health
// bar's canvas in a building or a monster) are drawn before, so under, those at the scene's root.
//
// Scaling: the reference resolution (a landscape phone, 1920x1080) is fitted into the screen
// whole: scale = min(screen.x / reference.x, screen.y / reference.y). The canvas rectangle covers
// the whole screen, screen / scale units, so on a wider screen the canvas is wider than the
// reference and an element anchored to an edge follows that edge.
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

 private:
  static inline glm::vec2 screenSize_ = kDefaultReference;
};

}  // namespace zd
