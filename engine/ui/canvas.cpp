#include "engine/ui/canvas.h"

#include <algorithm>

namespace zd {

float Canvas::scaleFactorFor(glm::vec2 reference) {
  // A reference without area would divide by zero below, so it counts as unscaled.
  if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  const bool referencePortrait = reference.y > reference.x;
  // On a 1080x2400 screen, 1920x1080 turns to 1080x1920 and the scale is min(1, 1.25) = 1.
  const glm::vec2 turned = referencePortrait == portrait() ? reference : glm::vec2(reference.y, reference.x);
  return std::min(screenSize_.x / turned.x, screenSize_.y / turned.y);
}

UiFrame Canvas::frameFor(glm::vec2 reference) {
  const float s = scaleFactorFor(reference);
  UiFrame f;
  // glm takes columns: the third moves the local origin to the screen's centre.
  f.toScreen = glm::mat3(s, 0.0f, 0.0f, 0.0f, s, 0.0f, screenSize_.x * 0.5f, screenSize_.y * 0.5f, 1.0f);
  const glm::vec2 size = screenSize_ / s;
  f.local = {-size * 0.5f, size};
  return f;
}

void Canvas::setScreenSize(glm::vec2 pixels) {
  // Keeping both sides positive also keeps the scale that frameFor() divides by above zero.
  if (pixels.x > 0.0f && pixels.y > 0.0f) screenSize_ = pixels;
}

glm::vec2 Canvas::screenSize() { return screenSize_; }

bool Canvas::portrait() { return screenSize_.y > screenSize_.x; }

}  // namespace zd
