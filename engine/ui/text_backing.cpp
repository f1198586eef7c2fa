/*
 * Tries both pairings of plate and ink each frame and applies the one whose least readable run has
 * the higher contrast.
 */
#include "engine/ui/text_backing.h"

#include <algorithm>
#include <limits>

#include "engine/core/entity.h"
#include "engine/ui/colour_contrast.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zd {

namespace {
// The worst contrast of the label's runs on `plate`, its own colour being `ink`.
float worstContrast(const Text& label, const glm::vec4& plate, const glm::vec4& ink) {
  // A label with no runs keeps this maximum in both pairings, and the tie goes to the light plate.
  float worst = std::numeric_limits<float>::max();
  // Parsed with the candidate ink, as label.color may still hold the other one.
  for (const TextRun& run : parseColourMarkup(label.text, ink))
    if (!run.text.empty()) worst = std::min(worst, contrastRatio(glm::vec3(run.colour), glm::vec3(plate)));
  return worst;
}
}  // namespace

void TextBacking::onFrame() {
  auto* image = entity().getComponent<Image>();
  if (!image || !label) return;
  const bool onLight = worstContrast(*label, light, dark) >= worstContrast(*label, dark, light);
  image->color = onLight ? light : dark;
  label->color = onLight ? dark : light;
}

}  // namespace zd
