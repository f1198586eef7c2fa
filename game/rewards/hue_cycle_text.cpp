/*
 * Converts hues to RGB and hands them out to a list of texts, with one timer and one hue shared by
 * the whole list and kept between frames.
 */
#include "game/rewards/hue_cycle_text.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace zd {

glm::vec4 hsvColour(float h, float s, float v) {
  // Just the fraction of h counts, so 1.0 gives the same red as 0. For h = 0.5 the sector is 3 and
  // f is 0; with s = v = 0.9 that yields (0.09, 0.9, 0.9), a cyan.
  const float sector = (h - std::floor(h)) * 6.0f;
  const int i = static_cast<int>(sector) % 6;
  const float f = sector - std::floor(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float u = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0:
      return {v, u, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, u, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {u, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

void MonstterExTextTx::fields(FieldVisitor& v) {
  field(v, "s", s);
  field(v, "h", h);
  field(v, "t", t);
  field(v, "saturation", saturation);
  field(v, "value", value);
}

void MonstterExTextTx::GradientEffects() {
  for (const Ref<Text>& text : t) {
    s += Time::delta();
    if (s <= kStepSeconds) continue;
    h += kHueStep;
    // An empty reference still uses up its hue step.
    if (text) text->color = hsvColour(h, saturation, value);
    if (h > 1.0f) h = 0.0f;
    s = 0.0f;
  }
}

}  // namespace zd
